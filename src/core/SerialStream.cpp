#include "SerialStream.h"

#include "Errors.h"

#include <cstring>
#include <limits>

namespace werdana {

void TInputStream::require(std::size_t n) const
{
    if (n > m_data.size() - m_pos)
        throw StreamReadError();
}

void TInputStream::readBytes(void *dst, std::size_t n)
{
    require(n);
    std::memcpy(dst, m_data.data() + m_pos, n);
    m_pos += n;
}

void TInputStream::skip(std::size_t n)
{
    require(n);
    m_pos += n;
}

std::int32_t TInputStream::readInt32()
{
    require(4);
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.data() + m_pos);
    m_pos += 4;
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

bool TInputStream::readFlag()
{
    require(1);
    return m_data[m_pos++] != 0;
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
    std::string text(m_data.substr(m_pos, kept));
    m_pos += kept;
    if (length > kept)
        skip(length - kept);
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '\0')
        --end;
    text.resize(end);
    return text;
}

TInputStream::NestingGuard::NestingGuard(TInputStream &s) : m_stream(s)
{
    if (++m_stream.m_depth > MaxNestingDepth) {
        --m_stream.m_depth;
        throw StreamReadError("records nested too deeply");
    }
}

void TOutputStream::writeInt32(std::int32_t v)
{
    const std::uint32_t u = static_cast<std::uint32_t>(v);
    const char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char((u >> 24) & 0xff)};
    m_buffer.append(b, 4);
}

void TOutputStream::writeFlag(bool v)
{
    m_buffer.push_back(v ? 1 : 0);
}

void TOutputStream::writeString(std::string_view text)
{
    if (text.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw StreamWriteError("string too long");
    writeInt32(static_cast<std::int32_t>(text.size()));
    m_buffer.append(text);
}

} // namespace werdana
