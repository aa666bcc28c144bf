/*
 * Parses the update list's name=value lines and their package entries, and compares versions as
 * numbers. ZnajdzAktualizacje picks the value for a version key, ParseUpdateEntry checks its four
 * fields, and IsNewerRelease decides whether the package is newer than the running program. The
 * helpers in the unnamed namespace split lines at '=' and read leading digits for both kinds of
 * version text.
 */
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
    // Callers skip lines without '='; only the first '=' splits, so a value may contain more of
    // them.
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
    // An empty piece is never whole, so "4..1" or a trailing dot makes the version invalid.
    whole = i == piece.size() && i > 0;
    return static_cast<int>(value);
}

// The numbers of a version such as 4.1.0.3 or 4.1.0.3-1 (the revision after
// the last '-' left out); empty when it is not one.
std::optional<QList<qint64>> releaseNumbers(const QString &version)
{
    const qsizetype dash = version.lastIndexOf(QLatin1Char('-'));
    const QString upstream = dash < 0 ? version : version.left(dash);
    QList<qint64> numbers;
    for (const QString &piece : upstream.split(QLatin1Char('.'))) {
        bool whole = false;
        const qint64 number = leadingNumber(piece, whole);
        if (!whole)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

} // namespace

std::optional<UpdateEntry> ParseUpdateEntry(const QString &value)
{
    static const QRegularExpression debianVersion(QStringLiteral("^[0-9]+(\\.[0-9]+)*(-[0-9A-Za-z.+~]+)?$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    // Runs of spaces are skipped, so fields may be separated by any number of them.
    const QStringList fields = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // At most 18 digits keeps the size within qint64 before toLongLong; the 64 hex digits always
    // give 32 bytes from fromHex.
    if (fields.size() != 4 || !IsPlainPackageFileName(fields[0]) || !debianVersion.match(fields[1]).hasMatch()
        || !hex.match(fields[3]).hasMatch() || fields[2].size() > 18)
        return std::nullopt;
    bool number = false;
    UpdateEntry entry {fields[0], fields[1], fields[2].toLongLong(&number), QByteArray::fromHex(fields[3].toLatin1())};
    // A leading '+', a zero and a negative size are refused here, since the field's pattern was
    // not checked for digits only.
    if (!number || entry.size <= 0 || fields[2].startsWith(QLatin1Char('+')))
        return std::nullopt;
    return entry;
}

bool IsPlainPackageFileName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+~-]{0,200}\\.deb$"));
    return plain.match(name).hasMatch();
}

bool IsNewerRelease(const QString &packageVersion, const QString &runningVersion)
{
    const std::optional<QList<qint64>> package = releaseNumbers(packageVersion);
    const std::optional<QList<qint64>> running = releaseNumbers(runningVersion);
    if (!package || !running)
        return false;
    for (qsizetype i = 0; i < std::max(package->size(), running->size()); ++i) {
        const qint64 a = package->value(i, 0);
        const qint64 b = running->value(i, 0);
        if (a != b)
            return a > b;
    }
    // Equal versions are not newer.
    return false;
}

bool WersjaZTekstu(const QString &text, UpdateVersion &version)
{
    // Parts not read stay 0: "2.1" gives {2, 1, 0}.
    version = {0, 0, 0};
    const QStringList pieces = text.split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool whole = false;
        // A partly numeric piece keeps its digits and stops the reading: "2.1a.5" gives {2, 1, 0}.
        version[i] = leadingNumber(pieces[i], whole);
        if (!whole)
            break;
    }
    // Names such as "0.9", or text that does not start with a digit, are not versions.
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
    // A list that ends in a line break would otherwise give an empty last line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ZnajdzAktualizacje(const QString &key, const QStringList &lines)
{
    for (const QString &line : lines) {
        const std::optional<NameValue> entry = splitLine(line);
        // Names are compared without regard to case and the first matching line decides; an empty
        // value there stops the exact search and falls through to the nearest newer version.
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
        // With duplicate names the first line wins, since only a strictly smaller version replaces
        // the best one.
        if (!best || version < *best) {
            best = version;
            bestValue = entry->value;
        }
    }
    // Empty when no line is newer, which callers read as no update.
    return bestValue;
}

} // namespace werdana
