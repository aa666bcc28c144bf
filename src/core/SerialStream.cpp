/*
 * Out-of-line parts of the in-memory stream classes: the throw for reads past the end, strings
 * stored as a little-endian 32-bit length and then the bytes, and the guard that counts record
 * nesting.
 */
#include "SerialStream.h"

#include "Errors.h"

#include <cstring>
#include <limits>

namespace werdana {

void TInputStream::throwPastEnd()
{
    throw StreamReadError();
}

std::string TInputStream::readString()
{
    const std::int32_t stored = readInt32();
    // A negative length cannot come from a writer: the file is damaged.
    if (stored < 0)
        throw StreamReadError();
    const std::size_t length = static_cast<std::size_t>(stored);
    const std::size_t kept = length < MaxStringLength ? length : MaxStringLength;
    require(kept);
    const char *begin = m_data.data() + m_pos;
    std::size_t end = kept;
    // Trailing NUL padding is trimmed from the returned text only, while the position still moves
    // over every kept byte.
    while (end > 0 && begin[end - 1] == '\0')
        --end;
    m_pos += kept;
    if (length > kept)
        skip(length - kept);
    return std::string(begin, end);
}

TInputStream::NestingGuard::NestingGuard(TInputStream &s) : m_stream(s)
{
    if (++m_stream.m_depth > MaxNestingDepth) {
        // The count is undone before throwing because no destructor runs for a guard whose
        // constructor failed.
        --m_stream.m_depth;
        throw StreamReadError("records nested too deeply");
    }
}

void TOutputStream::writeString(std::string_view text)
{
    if (text.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw StreamWriteError("string too long");
    writeInt32(static_cast<std::int32_t>(text.size()));
    m_buffer.append(text);
}

} // namespace werdana
