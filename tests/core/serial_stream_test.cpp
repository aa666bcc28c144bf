/*
 * Tests the binary serial streams. TOutputStream builds a byte string that TInputStream reads
 * back: 32-bit little-endian signed integers, one-byte flags, and strings stored as a 32-bit
 * length followed by raw bytes. The list helpers write a count and then each element. Reading a
 * list checks the count against the data left before it reserves anything. Damaged input of every
 * kind shown ends in StreamReadError rather than a partial value. le32 builds expected byte
 * sequences with the same writer under test.
 */
#include "core/SerialObject.h"

#include <gtest/gtest.h>

#include <string>

using namespace werdana;

namespace {

// Encodes one integer with the writer itself, so the cases compare against the stream's own
// four-byte layout.
std::string le32(std::int32_t v)
{
    TOutputStream s;
    s.writeInt32(v);
    return s.take();
}

// A minimal TSerialNumer subclass, so the number lookups can run on a list of plain numbered
// items; its number defaults to 0.
struct Numbered : TSerialNumer
{
    explicit Numbered(std::int32_t n = 0) : TSerialNumer(n) {}
};

} // namespace

TEST(SerialStream, IntegersAreLittleEndianAndSigned)
{
    EXPECT_EQ(le32(1), std::string("\x01\x00\x00\x00", 4));
    // -2 in two's complement has 0xfe in its low byte and 0xff in the other three, so the sign
    // sits in the last stored byte.
    EXPECT_EQ(le32(-2), std::string("\xfe\xff\xff\xff", 4));
    const std::string data = le32(-123456789);
    TInputStream in(data);
    EXPECT_EQ(in.readInt32(), -123456789);
    // Reaching the end after one read shows that readInt32 consumes exactly four bytes.
    EXPECT_TRUE(in.atEnd());
}

TEST(SerialStream, FlagsReadAnyNonZeroAsTrueAndWriteZeroOrOne)
{
    const std::string data("\x00\x01\x7f", 3);
    TInputStream in(data);
    EXPECT_FALSE(in.readFlag());
    EXPECT_TRUE(in.readFlag());
    // 0x7f is neither 0 nor 1 and still reads as true; the writer only ever emits 0 or 1.
    EXPECT_TRUE(in.readFlag());
    TOutputStream out;
    out.writeFlag(true);
    out.writeFlag(false);
    EXPECT_EQ(out.data(), std::string("\x01\x00", 2));
}

TEST(SerialStream, StringEncodingAndTrailingNuls)
{
    struct Case
    {
        std::string stored;
        std::string expected;
    };
    // Only trailing NULs are dropped on read: an inner NUL survives, and an all-NUL string reads
    // as empty. The stored length still counts every byte given.
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {std::string("abc\0\0", 5), "abc"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {std::string("\0\0", 2), ""},
        {"\xb9\xe6\xea", "\xb9\xe6\xea"}, // Windows-1250 bytes are kept as they are
    };
    for (const Case &c : cases) {
        TOutputStream out;
        out.writeString(c.stored);
        // Four bytes of length plus the bytes exactly as given, NULs included: "abc\0\0" takes 4 +
        // 5 = 9 bytes.
        EXPECT_EQ(out.size(), 4 + c.stored.size());
        TInputStream in(out.data());
        EXPECT_EQ(in.readString(), c.expected);
        EXPECT_TRUE(in.atEnd());
    }
    TOutputStream empty;
    empty.writeString("");
    EXPECT_EQ(empty.data(), std::string(4, '\0'));
}

TEST(SerialStream, OversizedStringIsCutAndTheNextFieldStillReads)
{
    // One byte past the cap, with a distinct last byte, so a read that kept the whole string would
    // show the 'y'.
    const std::size_t length = TInputStream::MaxStringLength + 1;
    std::string text(length, 'x');
    text.back() = 'y';
    TOutputStream out;
    out.writeString(text);
    out.writeInt32(42);
    TInputStream in(out.data());
    const std::string read = in.readString();
    EXPECT_EQ(read.size(), TInputStream::MaxStringLength);
    EXPECT_EQ(read.find('y'), std::string::npos);
    // Reading 42 here proves the reader skipped the whole stored length, not only the part it
    // kept.
    EXPECT_EQ(in.readInt32(), 42);
}

TEST(SerialStream, DamagedDataFailsWithReadError)
{
    // A stream cut inside a value, a negative string length, and a string
    // longer than the data all fail the same way.
    const std::string cases[] = {
        std::string("\x01\x00", 2),
        le32(-1) + "abc",
        le32(10) + "abc",
        le32(2000000) + "abc", // over the cap: the skip runs past the end
    };
    // Inputs under four bytes can only hold a cut integer. Longer ones start with a string length
    // that is negative, or that exceeds the data left.
    for (const std::string &data : cases) {
        TInputStream in(data);
        EXPECT_THROW(
            {
                if (data.size() < 4)
                    in.readInt32();
                else
                    in.readString();
            },
            StreamReadError);
    }
    // An empty stream fails on its first read, and the error carries a fixed message.
    try {
        TInputStream in(std::string_view{});
        in.readInt32();
        FAIL();
    } catch (const StreamReadError &e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(SerialStream, OptionalStrings)
{
    TOutputStream out;
    WriteOptionalString(out, "");
    // An empty optional string costs only its leading zero word.
    EXPECT_EQ(out.size(), 4u);
    WriteOptionalString(out, "abc");
    // A non-empty one costs 19 bytes: a word of 1, another word of 1, a zero word, then a
    // 3-byte-length string (4 + 3), as the substr check spells out.
    EXPECT_EQ(out.size(), 4u + 19u);
    EXPECT_EQ(out.data().substr(4), le32(1) + le32(1) + le32(0) + le32(3) + "abc");

    // Any non-zero first word is followed by eight skipped bytes.
    const std::string foreign = le32(7) + "XXXXXXXX" + le32(2) + "hi";
    // Both targets start non-empty, so reading an empty optional must actually clear the value.
    std::string a = "old", b = "old";
    TInputStream in(out.data());
    ReadOptionalString(in, a);
    ReadOptionalString(in, b);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "abc");
    TInputStream in2(foreign);
    // The first word is 7 here, not 1. The reader still skips eight bytes and takes the string
    // that follows.
    ReadOptionalString(in2, a);
    EXPECT_EQ(a, "hi");
    EXPECT_TRUE(in2.atEnd());
}

TEST(SerialList, CountsOfZeroOrBelowReadNothingMore)
{
    // Zero, negative and near-minimum counts all mean an empty list. The reader stops right after
    // the count, at position 4, leaving "rest" unread.
    for (std::int32_t count : {0, -1, -2147483647}) {
        TList<TSerialString> list;
        const std::string data = le32(count) + "rest";
        TInputStream in(data);
        ReadList(list, in);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(in.position(), 4u);
    }
}

TEST(SerialList, HugeCountInSmallFileFailsWithoutAllocating)
{
    TList<TSerialString> list;
    // The count claims 2147483647 elements, but only 36 bytes follow. The read must fail instead
    // of reserving room for the claimed count.
    const std::string data = le32(2147483647) + std::string(36, '\0');
    TInputStream in(data);
    EXPECT_THROW(ReadList(list, in), StreamReadError);
}

// Lists being read nest (an element's children are read while its own list
// is open), so what each reserves up front must not scale with the file.
TEST(SerialList, LongListReservesLittleBeforeItsRecordsAndStillReadsWhole)
{
    const std::int32_t count = 10000;
    // 10000 records of four zero bytes each; each record is a zero-length string.
    const std::string data = le32(count) + std::string(4 * std::size_t(count), '\0');
    TInputStream in(data);
    TList<TSerialString> list;
    std::size_t capacityBeforeFirstRecord = 0;
    bool first = true;
    // The callback samples the list's capacity on its first call, before any record is stored, to
    // see what ReadList reserved from the count alone.
    ReadList(list, in, [&](TInputStream &stream) {
        if (first)
            capacityBeforeFirstRecord = list.capacity();
        first = false;
        return MakeAndRead<TSerialString>(stream);
    });
    // The reservation stays within MaxListReserve even though the count says 10000. The list then
    // grows as records arrive.
    EXPECT_LE(capacityBeforeFirstRecord, MaxListReserve);
    EXPECT_EQ(list.size(), std::size_t(count));
    EXPECT_TRUE(in.atEnd());
}

TEST(SerialList, RoundTripAndAbsentList)
{
    TList<TSerialString> list;
    list.push_back(std::make_unique<TSerialString>("w"));
    list.push_back(std::make_unique<TSerialString>("i"));
    TOutputStream out;
    WriteList(list, out);
    // A null list pointer is written as an absent list. It reads back as empty and leaves the
    // stream exactly at its end.
    WriteList(static_cast<const TList<TSerialString> *>(nullptr), out);
    TInputStream in(out.data());
    TList<TSerialString> back, absent;
    ReadList(back, in);
    ReadList(absent, in);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->Tekst, "i");
    EXPECT_TRUE(absent.empty());
    EXPECT_TRUE(in.atEnd());
}

TEST(SerialList, NumberLookups)
{
    TList<Numbered> list;
    EXPECT_EQ(NextNumer(list), 1);
    for (int n : {3, 7, -2})
        list.push_back(std::make_unique<Numbered>(n));
    // NextNumer is one above the highest number, whatever the order or the negatives: 7 + 1 = 8.
    EXPECT_EQ(NextNumer(list), 8);
    EXPECT_EQ(IndexOfNumer(list, 7), 1);
    EXPECT_EQ(IndexOfNumer(list, 5), -1);
    EXPECT_EQ(FindByNumer(list, -2), list[2].get());
    EXPECT_EQ(FindByNumer(list, 4), nullptr);
    // A null list gives -1, the same as a number that is not found.
    EXPECT_EQ(IndexOfNumer(static_cast<const TList<Numbered> *>(nullptr), 3), -1);

    TList<Numbered> nonPositive;
    nonPositive.push_back(std::make_unique<Numbered>(0));
    nonPositive.push_back(std::make_unique<Numbered>(-5));
    // With no positive numbers, NextNumer starts at 1, as it does for an empty list.
    EXPECT_EQ(NextNumer(nonPositive), 1);
}
