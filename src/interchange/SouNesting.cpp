/*
 * Estimates how deep the elements of raw XML nest, without parsing. MarkupDepth looks at the first
 * two bytes to choose between byte text and UTF-16, which it turns into UTF-8. depthOf then jumps
 * from one '<' to the next: it skips comments, CDATA, processing instructions and declarations,
 * and counts opening tags up and closing tags down. Every helper returns the position just after
 * what it skipped, or npos, and npos ends the scan.
 */
#include "SouNesting.h"

#include <QString>

#include <algorithm>
#include <string>

namespace werdana {

namespace {

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix)
{
    // substr stops at the end of the text, so a prefix that runs past the end compares unequal.
    return text.substr(at, prefix.size()) == prefix;
}

// Position after the end marker, or npos.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view end)
{
    const std::size_t found = text.find(end, from);
    return found == std::string_view::npos ? found : found + end.size();
}

// Position of the '>' that closes the tag starting at from, skipping quoted
// values; npos when there is none.
std::size_t tagEnd(std::string_view text, std::size_t from)
{
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Position after the document type declaration starting at from: its
// internal subset in brackets may hold declarations, comments and quoted
// texts with any characters.
std::size_t skipDoctype(std::string_view text, std::size_t from)
{
    int brackets = 0;
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (startsWith(text, i, "<!--")) {
            i = skipPast(text, i + 4, "-->");
            if (i == std::string_view::npos)
                return i;
            // Steps back one position, because the loop's ++i would otherwise jump over the
            // character right after "-->".
            --i;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

int depthOf(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        if (startsWith(text, i, "<!--")) {
            i = skipPast(text, i + 4, "-->");
        } else if (startsWith(text, i, "<![CDATA[")) {
            i = skipPast(text, i + 9, "]]>");
        } else if (startsWith(text, i, "<?")) {
            i = skipPast(text, i + 2, "?>");
        } else if (startsWith(text, i, "<!")) {
            i = skipDoctype(text, i + 2);
        } else if (startsWith(text, i, "</")) {
            // The name of the closing tag is not checked. On malformed text the depth can drop
            // below zero, which only lowers the estimate.
            --depth;
            i = tagEnd(text, i + 2);
        } else {
            const std::size_t end = tagEnd(text, i + 1);
            // Example: "<a><b/><c>" records depth 1 for a, then 2 for b without increasing the
            // depth, then 2 for c, so the result is 2.
            deepest = std::max(deepest, depth + 1);
            if (deepest > limit)
                return deepest;
            // An empty element ("<a/>") closes itself.
            if (end == std::string_view::npos || text[end - 1] != '/')
                ++depth;
            i = end;
        }
        if (i == std::string_view::npos)
            break;
    }
    return deepest;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    QString text;
    text.reserve(qsizetype(bytes.size() / 2));
    // A trailing odd byte is ignored. Surrogate pairs pass through as two units and become one
    // UTF-8 character.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        text.append(QChar(char16_t(high << 8 | low)));
    }
    return text.toStdString();
}

} // namespace

int MarkupDepth(std::string_view bytes, int limit)
{
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        // Either a BOM FF FE, or a first byte that is not zero followed by a zero byte (as in
        // "<\0"), means little-endian UTF-16. The check below handles big-endian the same way. Any
        // other start, such as "<?", is scanned as bytes.
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 != 0 && b1 == 0))
            return depthOf(utf16ToUtf8(bytes, false), limit);
        if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 != 0))
            return depthOf(utf16ToUtf8(bytes, true), limit);
    }
    return depthOf(bytes, limit);
}

} // namespace werdana
