#pragma once

// Words of a PDF read back with pdftotext -bbox (poppler), with their boxes
// in points from the page's top-left corner, and the lines they make.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

// Template positions are in tenths of a millimetre, PDF boxes in points.
inline constexpr double PointsPerTenthMm = 72.0 / 254.0;

struct PdfWord
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

inline bool HavePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline std::vector<std::vector<PdfWord>> PdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(120000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<std::vector<PdfWord>> pages;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        std::vector<PdfWord> words;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            QString text = m.captured(5);
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble()});
        }
        pages.push_back(words);
    }
    return pages;
}

inline const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text)
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// A line of text: its words left to right and the bottom of their boxes.
struct PdfLine
{
    double yMax = 0;
    QStringList words;
};

// The lines of words lying inside a region (points), top to bottom; runs of
// dots (dotted leaders) are left out. Words whose box bottoms differ by less
// than a tenth of a point belong to one line.
inline std::vector<PdfLine> LinesIn(const std::vector<PdfWord> &words, const QRectF &region)
{
    std::vector<const PdfWord *> inside;
    for (const PdfWord &w : words) {
        if (w.text.count(QLatin1Char('.')) == w.text.size())
            continue;
        const double middleY = (w.yMin + w.yMax) / 2;
        if (w.xMin >= region.left() - 1 && w.xMax <= region.right() + 1 && middleY > region.top()
            && middleY < region.bottom())
            inside.push_back(&w);
    }
    std::sort(inside.begin(), inside.end(), [](const PdfWord *a, const PdfWord *b) {
        return std::abs(a->yMax - b->yMax) >= 0.1 ? a->yMax < b->yMax : a->xMin < b->xMin;
    });
    std::vector<PdfLine> lines;
    for (const PdfWord *w : inside) {
        if (lines.empty() || std::abs(lines.back().yMax - w->yMax) >= 0.1)
            lines.push_back({w->yMax, {}});
        lines.back().words << w->text;
    }
    return lines;
}
