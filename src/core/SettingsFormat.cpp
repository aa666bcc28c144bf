/*
 * Converts between the line-based settings text and SettingsDocument. ParseSettings walks the
 * lines: each bracketed header becomes the current section through findOrAdd, and each name=typed
 * value line is stored into that section with set. SerializeSettings writes the sections and
 * values back in their stored order. escape and unescape form a pair: everything escape emits as
 * %XX or %uXXXX is decoded by unescape, so names and texts come back as written. Sections and
 * values live in vectors that are searched linearly with case-insensitive names, so their order is
 * the file order.
 */
#include "SettingsFormat.h"

#include <algorithm>

namespace werdana {

namespace {

const char HexDigits[] = "0123456789abcdef";

void appendEscaped(QString &out, char16_t unit)
{
    // Units below 0x100 take two lowercase hex digits, so a line feed (0x0A) becomes %0a; wider
    // units take %u and four digits.
    if (unit < 0x100) {
        out += QLatin1Char('%');
        out += QLatin1Char(HexDigits[unit >> 4]);
        out += QLatin1Char(HexDigits[unit & 0xF]);
    } else {
        // A lone surrogate has no UTF-8 form; keep it as %uXXXX.
        out += QLatin1String("%u");
        for (int shift = 12; shift >= 0; shift -= 4)
            out += QLatin1Char(HexDigits[(unit >> shift) & 0xF]);
    }
}

bool needsEscapeInName(char16_t unit)
{
    switch (unit) {
    case u'=':
    case u'[':
    case u']':
    case u';':
    case u'#':
        return true;
    default:
        return false;
    }
}

QString escape(const QString &value, bool isName)
{
    QString out;
    out.reserve(value.size() + 8);
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = value.at(i).unicode();
        // A well-formed surrogate pair is copied as it is, so characters outside the basic plane
        // pass unescaped and only unpaired halves reach the escape below.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(value.at(i + 1).unicode())) {
            out += value.at(i);
            out += value.at(++i);
            continue;
        }
        // Blanks are escaped only at the first and last position because ParseSettings trims each
        // line and would lose them; " a " becomes "%20a%20".
        const bool edgeBlank = unit == u' ' && (i == 0 || i == size - 1);
        if (unit < 0x20 || unit == 0x7F || unit == u'%' || edgeBlank || QChar::isSurrogate(unit)
            || (isName && needsEscapeInName(unit)))
            appendEscaped(out, unit);
        else
            out += QChar(unit);
    }
    return out;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads `count` hex digits at `pos`; -1 when they are not all there.
int hexNumber(const QString &text, qsizetype pos, int count)
{
    // Input that is too short gives -1 rather than reading past the end; "%4" at the end of a text
    // keeps its '%' as a literal.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexValue(text.at(pos + i));
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A '%' that does not start a valid escape stands for itself.
QString unescape(const QString &text)
{
    // Text without any '%' is returned at once, with no copy made character by character.
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%')) {
            // "%u00e9" yields the single unit 0x00E9 and skips five more characters; if the four
            // digits are not all hex, the '%' is kept and the 'u' is copied on the next pass.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('u')) {
                const int unit = hexNumber(text, i + 2, 4);
                if (unit >= 0) {
                    out += QChar(char16_t(unit));
                    i += 5;
                    continue;
                }
            } else {
                const int unit = hexNumber(text, i + 1, 2);
                if (unit >= 0) {
                    out += QChar(char16_t(unit));
                    i += 2;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

QStringList parsePath(const QString &header)
{
    QStringList path;
    // Empty parts from doubled, leading or trailing '\' are dropped, so "\A\\B\" gives A and B,
    // and "[]" gives the empty path.
    for (const QString &part : header.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        QString name = unescape(part);
        if (!name.isEmpty())
            path.append(name);
    }
    return path;
}

std::optional<std::uint32_t> parseDword(const QByteArray &digits)
{
    // Eight hex digits is the most that fits 32 bits; empty or longer digit strings are rejected
    // before toUInt runs.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> parseHex(const QByteArray &list)
{
    QByteArray bytes;
    // A blank list is a valid zero-length value, which matches what appendValue writes for empty
    // bytes ("hex:").
    if (list.trimmed().isEmpty())
        return bytes;
    // Each byte takes up to three characters ("xx,") in the compact form that appendValue writes.
    bytes.reserve(list.size() / 3 + 1);
    for (const QByteArray &item : list.split(',')) {
        const QByteArray digits = item.trimmed();
        // Each item must be one or two hex digits, so an empty item such as the one in "01,,02"
        // rejects the whole value.
        if (digits.isEmpty() || digits.size() > 2)
            return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

// Chooses by the type prefix after '='; an unknown prefix or bad digits give nullopt, which makes
// ParseSettings skip the line. Only text values are unescaped.
std::optional<SettingsValue> parseValue(const QByteArray &typed)
{
    if (typed.startsWith("sz:"))
        return SettingsValue::fromText(unescape(QString::fromUtf8(typed.mid(3))));
    if (typed.startsWith("dword:")) {
        if (auto value = parseDword(typed.mid(6)))
            return SettingsValue::fromInteger(*value);
        return std::nullopt;
    }
    if (typed.startsWith("hex:")) {
        if (auto bytes = parseHex(typed.mid(4)))
            return SettingsValue::fromBytes(*bytes);
        return std::nullopt;
    }
    return std::nullopt;
}

void appendValue(QByteArray &out, const SettingsValue &value)
{
    switch (value.type) {
    case SettingsValue::Type::Text:
        out += "sz:";
        out += escape(value.text, false).toUtf8();
        break;
    case SettingsValue::Type::Integer:
        out += "dword:";
        // Integers always take eight lowercase hex digits, so 1 becomes dword:00000001.
        out += QByteArray::number(value.integer, 16).rightJustified(8, '0');
        break;
    case SettingsValue::Type::Binary:
        out += "hex:";
        // Bytes are written as two lowercase digits joined by commas with no blanks, so {0x00,
        // 0x80} becomes hex:00,80.
        for (qsizetype i = 0; i < value.bytes.size(); ++i) {
            if (i > 0)
                out += ',';
            const auto byte = std::uint8_t(value.bytes.at(i));
            out += HexDigits[byte >> 4];
            out += HexDigits[byte & 0xF];
        }
        break;
    }
}

// Compares the leading parts case-insensitively; an empty prefix matches every path.
bool isPathPrefix(const QStringList &prefix, const QStringList &path)
{
    if (prefix.size() > path.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (!SameSettingsName(prefix.at(i), path.at(i)))
            return false;
    return true;
}

} // namespace

SettingsValue SettingsValue::fromText(const QString &text)
{
    SettingsValue value;
    value.type = Type::Text;
    value.text = text;
    return value;
}

SettingsValue SettingsValue::fromInteger(std::uint32_t integer)
{
    SettingsValue value;
    value.type = Type::Integer;
    value.integer = integer;
    return value;
}

SettingsValue SettingsValue::fromBytes(const QByteArray &bytes)
{
    SettingsValue value;
    value.type = Type::Binary;
    value.bytes = bytes;
    return value;
}

bool SameSettingsName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool SameSettingsPath(const QStringList &a, const QStringList &b)
{
    // The size check turns the prefix test into equality of whole paths.
    return a.size() == b.size() && isPathPrefix(a, b);
}

const SettingsValue *SettingsSection::find(const QString &name) const
{
    for (const NamedSettingsValue &entry : values)
        if (SameSettingsName(entry.name, name))
            return &entry.value;
    return nullptr;
}

void SettingsSection::set(const QString &name, const SettingsValue &value)
{
    // An existing entry keeps its stored spelling: setting "WIDTH" over "Width" changes only the
    // value.
    for (NamedSettingsValue &entry : values) {
        if (SameSettingsName(entry.name, name)) {
            entry.value = value;
            return;
        }
    }
    values.push_back({name, value});
}

bool SettingsSection::remove(const QString &name)
{
    // Only the first match is erased; set keeps names unique, so there is at most one.
    const auto it = std::find_if(values.begin(), values.end(),
        [&](const NamedSettingsValue &entry) { return SameSettingsName(entry.name, name); });
    if (it == values.end())
        return false;
    values.erase(it);
    return true;
}

SettingsSection *SettingsDocument::find(const QStringList &path)
{
    for (SettingsSection &section : sections)
        if (SameSettingsPath(section.path, path))
            return &section;
    return nullptr;
}

const SettingsSection *SettingsDocument::find(const QStringList &path) const
{
    // The cast exists only to share the search code; the result is handed back as const.
    return const_cast<SettingsDocument *>(this)->find(path);
}

SettingsSection &SettingsDocument::findOrAdd(const QStringList &path)
{
    if (SettingsSection *section = find(path))
        return *section;
    // Appending may reallocate the vector, so pointers from earlier find calls are no longer valid
    // after this.
    sections.push_back({path, {}});
    return sections.back();
}

bool SettingsDocument::hasKey(const QStringList &path) const
{
    // A key counts as present when any section lies at it or below it, so a key that has only
    // subsections counts too; the empty path is true whenever any section exists.
    return std::any_of(sections.begin(), sections.end(),
        [&](const SettingsSection &section) { return isPathPrefix(path, section.path); });
}

QStringList SettingsDocument::subKeyNames(const QStringList &path) const
{
    QStringList names;
    for (const SettingsSection &section : sections) {
        // Only sections deeper than the path give a name, which is their next part; below [A],
        // sections A\B\C and A\b yield B once, in the spelling seen first.
        if (section.path.size() <= path.size() || !isPathPrefix(path, section.path))
            continue;
        const QString &name = section.path.at(path.size());
        if (std::none_of(names.begin(), names.end(), [&](const QString &n) { return SameSettingsName(n, name); }))
            names.append(name);
    }
    return names;
}

SettingsDocument ParseSettings(const QByteArray &text)
{
    SettingsDocument document;
    SettingsSection *current = nullptr;
    // A UTF-8 byte order mark at the start is skipped before the first line is read.
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        // trimmed also removes a '\r', so files with CRLF endings parse the same way.
        const QByteArray line = text.mid(start, end - start).trimmed();
        start = end + 1;

        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // A malformed header clears current, so the value lines under it are dropped rather
            // than added to the previous section.
            if (!line.endsWith(']')) {
                current = nullptr;
                continue;
            }
            const QStringList path = parsePath(QString::fromUtf8(line.mid(1, line.size() - 2)));
            current = &document.findOrAdd(path);
            continue;
        }
        // The name ends at the first '=', which is why escape encodes '=' in names while texts may
        // hold it.
        const qsizetype equals = line.indexOf('=');
        if (!current || equals < 0)
            continue;
        // Lines before any header, lines without '=' and values that fail to parse are all skipped
        // without an error.
        if (auto value = parseValue(line.mid(equals + 1)))
            current->set(unescape(QString::fromUtf8(line.left(equals))), *value);
    }
    return document;
}

QByteArray SerializeSettings(const SettingsDocument &document)
{
    QByteArray out;
    for (const SettingsSection &section : document.sections) {
        // A blank line separates sections; a section with no values still gets its header, so its
        // key survives a reload.
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        for (qsizetype i = 0; i < section.path.size(); ++i) {
            if (i > 0)
                out += '\\';
            out += escape(section.path.at(i), true).toUtf8();
        }
        out += "]\n";
        for (const NamedSettingsValue &entry : section.values) {
            out += escape(entry.name, true).toUtf8();
            out += '=';
            appendValue(out, entry.value);
            out += '\n';
        }
    }
    return out;
}

} // namespace werdana
