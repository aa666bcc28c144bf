#pragma once

#include <cstddef>
#include <cstdint>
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

    void readBytes(void *dst, std::size_t n);
    void skip(std::size_t n);
    std::int32_t readInt32();
    bool readFlag();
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
    void require(std::size_t n) const;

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
    void writeInt32(std::int32_t v);
    void writeFlag(bool v);
    void writeString(std::string_view text);

    const std::string &data() const { return m_buffer; }
    std::string take() { return std::move(m_buffer); }
    std::size_t size() const { return m_buffer.size(); }
    void reserve(std::size_t n) { m_buffer.reserve(n); }

private:
    std::string m_buffer;
};

} // namespace werdana
