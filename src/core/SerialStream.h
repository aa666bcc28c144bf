#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace werdana {

// Reads the values of the object stream from bytes held in memory.
// Files are read whole first; parsing never touches the file system and never
// makes a virtual call per byte. Every read that would pass the end of the
// data throws StreamReadError.
class TInputStream
{
public:
    // The longest string kept in memory; the rest of a longer one is skipped.
    static constexpr std::size_t MaxStringLength = 1048576;
    // Deeper nesting of records than any real file has: the data is damaged.
    static constexpr int MaxNestingDepth = 256;

    explicit TInputStream(std::string_view data) : m_data(data) {}
    // The stream does not own its bytes: a temporary would leave it dangling.
    explicit TInputStream(std::string &&) = delete;

    // The readers of numbers and flags run for every field of every record:
    // they are inline.
    void readBytes(void *dst, std::size_t n)
    {
        require(n);
        std::memcpy(dst, m_data.data() + m_pos, n);
        m_pos += n;
    }
    void skip(std::size_t n)
    {
        require(n);
        m_pos += n;
    }
    std::int32_t readInt32()
    {
        require(4);
        const auto *p = reinterpret_cast<const unsigned char *>(m_data.data() + m_pos);
        m_pos += 4;
        const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
            | (std::uint32_t(p[3]) << 24);
        return static_cast<std::int32_t>(u);
    }
    bool readFlag()
    {
        require(1);
        return m_data[m_pos++] != 0;
    }
    std::string readString();

    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos == m_data.size(); }

    // RAII guard for one level of record nesting.
    class NestingGuard
    {
    public:
        explicit NestingGuard(TInputStream &s);
        ~NestingGuard() { --m_stream.m_depth; }
        NestingGuard(const NestingGuard &) = delete;
        NestingGuard &operator=(const NestingGuard &) = delete;

    private:
        TInputStream &m_stream;
    };

private:
    void require(std::size_t n) const
    {
        if (n > m_data.size() - m_pos) [[unlikely]]
            throwPastEnd();
    }
    [[noreturn]] static void throwPastEnd();

    std::string_view m_data;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

// Collects the bytes of a file in memory; the owner of the file writes them
// out in one go.
class TOutputStream
{
public:
    void writeBytes(const void *src, std::size_t n) { m_buffer.append(static_cast<const char *>(src), n); }
    void writeInt32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        const char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char((u >> 24) & 0xff)};
        m_buffer.append(b, 4);
    }
    void writeFlag(bool v) { m_buffer.push_back(v ? 1 : 0); }
    void writeString(std::string_view text);

    const std::string &data() const { return m_buffer; }
    std::string take() { return std::move(m_buffer); }
    std::size_t size() const { return m_buffer.size(); }
    void reserve(std::size_t n) { m_buffer.reserve(n); }

private:
    std::string m_buffer;
};

} // namespace werdana
