#include "mainwindow/models/PaneSizing.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace werdana {

namespace {

QStringList wordsOf(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

int advance(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

// Share of the tab's width a scheme tree takes at least, and at most.
constexpr double TreeShare = 0.22;
constexpr double TreeLimit = 0.45;
// Below this the tree is never made (the width it always had).
constexpr int TreeMinimum = 150;
// Share of its splitter's room a memo takes at most.
constexpr double MemoLimit = 0.4;
// Screens up to this size are filled on the first start.
constexpr QSize SmallScreen(1366, 768);
constexpr double WindowShare = 0.85;

} // namespace

WrappedText WrapAtWords(const QString &text, const QFontMetrics &metrics, int width)
{
    WrappedText wrapped;
    QString line;
    for (const QString &word : wordsOf(text)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (advance(metrics, longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            wrapped.lines.append(line);
        line = word;
        if (advance(metrics, word) > width) {
            wrapped.lines.append(metrics.elidedText(word, Qt::ElideRight, width));
            wrapped.elided = true;
            line.clear();
        }
    }
    if (!line.isEmpty() || wrapped.lines.isEmpty())
        wrapped.lines.append(line);
    return wrapped;
}

int TwoLineWidth(const QString &text, const QFontMetrics &metrics)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty())
        return 0;
    // The best break: the longer of the two lines as short as it can be.
    int best = advance(metrics, words.join(QLatin1Char(' ')));
    for (qsizetype split = 1; split < words.size(); ++split) {
        const int first = advance(metrics, words.mid(0, split).join(QLatin1Char(' ')));
        const int second = advance(metrics, words.mid(split).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    return best;
}

namespace PaneSizing {

int TreeWidth(const QList<IndentedText> &nodes, const QFontMetrics &metrics, int chrome, int tabWidth)
{
    int needed = 0;
    for (const IndentedText &node : nodes)
        needed = std::max(needed, node.indent + TwoLineWidth(node.text, metrics));
    const int limit = std::max(TreeMinimum, int(tabWidth * TreeLimit));
    const int wanted = std::max({needed + chrome, int(tabWidth * TreeShare), TreeMinimum});
    return std::min(wanted, limit);
}

int ColumnWidth(const QStringList &texts, const QFontMetrics &metrics, int padding, int limit)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, advance(metrics, text));
    return std::min(widest + padding, limit);
}

int MemoHeight(int lines, const QFontMetrics &metrics, int chrome, int minimum, int room)
{
    const int wanted = std::max(1, lines) * metrics.lineSpacing() + chrome;
    const int limit = std::max(minimum, int(room * MemoLimit));
    return std::clamp(wanted, minimum, limit);
}

QRect FirstPlacement(const QRect &available)
{
    if (available.width() <= SmallScreen.width() || available.height() <= SmallScreen.height())
        return available;
    const QSize size(int(std::lround(available.width() * WindowShare)), int(std::lround(available.height() * WindowShare)));
    return QRect(available.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

} // namespace PaneSizing

} // namespace werdana
