#pragma once

#include "Errors.h"
#include "SerialStream.h"

#include <algorithm>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace werdana {

// Version of the group file being read; set by the root record before any
// nested record is read. Writers ignore it and always write the newest layout.
inline int FormatVersion = 0;

// Base of every persistent record: fields are read and written in a fixed
// order, with no tags or lengths.
class TSerialObject
{
public:
    virtual ~TSerialObject() = default;
    virtual void Read(TInputStream &stream) = 0;
    virtual void Write(TOutputStream &stream) const = 0;
};

// A persistent text in Windows-1250 bytes.
class TSerialString : public TSerialObject
{
public:
    TSerialString() = default;
    explicit TSerialString(std::string text) : Tekst(std::move(text)) {}

    void Read(TInputStream &stream) override { Tekst = stream.readString(); }
    void Write(TOutputStream &stream) const override { stream.writeString(Tekst); }

    std::string Tekst;
};

// A persistent record with a 32-bit identifier, unique among its siblings.
// Identified records derive from it and read or write the number first.
class TSerialNumer : public TSerialObject
{
public:
    TSerialNumer() = default;
    explicit TSerialNumer(std::int32_t numer) : Numer(numer) {}

    void Read(TInputStream &stream) override { Numer = stream.readInt32(); }
    void Write(TOutputStream &stream) const override { stream.writeInt32(Numer); }

    std::int32_t Numer = 0;
};

// An owned list of records of one kind. Lists never hold null entries.
template <class T>
using TList = std::vector<std::unique_ptr<T>>;

template <class T>
std::unique_ptr<T> MakeAndRead(TInputStream &stream)
{
    auto record = std::make_unique<T>();
    record->Read(stream);
    return record;
}

// Every record of every file takes at least four bytes.
constexpr std::size_t MinRecordBytes = 4;

// The most entries a list reserves before its records are read. Lists that
// are being read nest (elements hold elements, up to the stream's nesting
// limit), and each could otherwise claim room for every byte left in the
// file at once; longer lists grow as their records arrive.
constexpr std::size_t MaxListReserve = 256;

// Reads a count and then that many records, appending them to the list.
// A count that the bytes left cannot hold (records of at least
// minRecordBytes each) fails at once; any other count reserves room for at
// most MaxListReserve records before they are read.
template <class T, class Make>
void ReadList(TList<T> &list, TInputStream &stream, Make make, std::size_t minRecordBytes = MinRecordBytes)
{
    const std::int32_t count = stream.readInt32();
    if (count <= 0)
        return;
    if (std::size_t(count) > stream.remaining() / minRecordBytes)
        throw StreamReadError();
    list.reserve(list.size() + std::min(std::size_t(count), MaxListReserve));
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<T> item = make(stream);
        if (!item)
            throw StreamReadError();
        list.push_back(std::move(item));
    }
}

template <class T>
void ReadList(TList<T> &list, TInputStream &stream)
{
    ReadList(list, stream, &MakeAndRead<T>);
}

template <class T>
void WriteList(const TList<T> &list, TOutputStream &stream)
{
    stream.writeInt32(static_cast<std::int32_t>(list.size()));
    for (const auto &item : list)
        item->Write(stream);
}

// An absent list is written as an empty one.
template <class T>
void WriteList(const TList<T> *list, TOutputStream &stream)
{
    if (!list) {
        stream.writeInt32(0);
        return;
    }
    WriteList(*list, stream);
}

template <class T>
void ClearList(TList<T> &list)
{
    list.clear();
}

template <class T>
void FreeList(std::unique_ptr<TList<T>> &list)
{
    list.reset();
}

template <class T>
int IndexOfNumer(const TList<T> &list, std::int32_t n)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Numer == n)
            return static_cast<int>(i);
    return -1;
}

template <class T>
int IndexOfNumer(const TList<T> *list, std::int32_t n)
{
    return list ? IndexOfNumer(*list, n) : -1;
}

template <class T>
T *FindByNumer(const TList<T> &list, std::int32_t n)
{
    const int i = IndexOfNumer(list, n);
    return i < 0 ? nullptr : list[std::size_t(i)].get();
}

template <class T>
T *FindByNumer(const TList<T> *list, std::int32_t n)
{
    return list ? FindByNumer(*list, n) : nullptr;
}

// One more than the largest number in the list; numbers below 1 count as 0.
template <class T>
std::int32_t NextNumer(const TList<T> &list)
{
    std::int32_t largest = 0;
    for (const auto &item : list)
        if (item->Numer > largest)
            largest = item->Numer;
    return largest + 1;
}

// A list of bare numbers: stored exactly like a list of TSerialNumer records
// (a count, then one 32-bit number each) but held as plain integers, since a
// group file holds tens of thousands of them (the ticks). A student rarely has
// more than a few ticks per element, so up to four live inside the record
// without an allocation of their own.
using TNumberList = QVarLengthArray<std::int32_t, 4>;

inline void ReadNumberList(TNumberList &list, TInputStream &stream)
{
    const std::int32_t count = stream.readInt32();
    if (count <= 0)
        return;
    if (std::size_t(count) > stream.remaining() / 4)
        throw StreamReadError();
    // The numbers are in the bytes already checked to be there: the list takes
    // its size at once (at most the bytes left) and is filled in place.
    const qsizetype first = list.size();
    list.resize(first + count);
    for (qsizetype i = first; i < list.size(); ++i)
        list[i] = stream.readInt32();
}

inline void WriteNumberList(const TNumberList &list, TOutputStream &stream)
{
    stream.writeInt32(static_cast<std::int32_t>(list.size()));
    for (std::int32_t n : list)
        stream.writeInt32(n);
}

inline int IndexOfNumer(const TNumberList &list, std::int32_t n)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i] == n)
            return static_cast<int>(i);
    return -1;
}

// Optional strings: an empty text is a single 0; a non-empty one is 1, 1, 0
// and then the string. On reading, any non-zero first word is followed by
// eight bytes that are skipped.
void ReadOptionalString(TInputStream &stream, std::string &text);
void WriteOptionalString(TOutputStream &stream, const std::string &text);

} // namespace werdana
