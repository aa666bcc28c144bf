#include "update/models/UpdateList.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace werdana {

namespace {

struct NameValue
{
    QString name;
    QString value;
};

std::optional<NameValue> splitLine(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return NameValue {line.left(equals), line.mid(equals + 1)};
}

// The leading decimal digits of the piece as a number, saturated so that a
// hostile list cannot overflow it; whole is false when other characters follow.
int leadingNumber(const QString &piece, bool &whole)
{
    qint64 value = 0;
    qsizetype i = 0;
    for (; i < piece.size() && piece[i] >= QLatin1Char('0') && piece[i] <= QLatin1Char('9'); ++i)
        value = std::min<qint64>(value * 10 + (piece[i].unicode() - '0'), std::numeric_limits<int>::max());
    whole = i == piece.size() && i > 0;
    return static_cast<int>(value);
}

} // namespace

bool WersjaZTekstu(const QString &text, UpdateVersion &version)
{
    version = {0, 0, 0};
    const QStringList pieces = text.split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool whole = false;
        version[i] = leadingNumber(pieces[i], whole);
        if (!whole)
            break;
    }
    return version[0] > 0;
}

QString UpdateVersionKey(const QString &fileVersion)
{
    // The version without its build number: "2.1.0.17" is listed as "2.1.0".
    const qsizetype dot = fileVersion.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileVersion.left(dot);
}

QStringList UpdateListLines(const QByteArray &data)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = QString::fromUtf8(data).split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ZnajdzAktualizacje(const QString &key, const QStringList &lines)
{
    for (const QString &line : lines) {
        const std::optional<NameValue> entry = splitLine(line);
        if (entry && entry->name.compare(key, Qt::CaseInsensitive) == 0) {
            if (!entry->value.isEmpty())
                return entry->value;
            break;
        }
    }

    UpdateVersion current;
    if (!WersjaZTekstu(key, current))
        return {};
    std::optional<UpdateVersion> best;
    QString bestValue;
    for (const QString &line : lines) {
        const std::optional<NameValue> entry = splitLine(line);
        UpdateVersion version;
        if (!entry || !WersjaZTekstu(entry->name, version) || version <= current)
            continue;
        if (!best || version < *best) {
            best = version;
            bestValue = entry->value;
        }
    }
    return bestValue;
}

} // namespace werdana
