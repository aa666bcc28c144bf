/*
 * Builds UCZ files in the earlier program's byte layout so that the tests can write them to disk
 * or feed them to readers. The w helper turns UTF-8 test text into Win1250, uczBytes writes a
 * record according to its version number, sampleRecord fills every field of the newest layout with
 * distinct values, and writeFile puts bytes on disk.
 */
#pragma once

// Writes UCZ files the way the earlier program laid them out, for the tests.

#include "core/SerialStream.h"
#include "core/Win1250.h"
#include "interchange/Ucz.h"

#include <QFile>
#include <QString>

#include <string>

namespace ucz_writer {

using namespace werdana;

inline std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

inline void writeList(TOutputStream &out, const std::vector<std::string> &texts)
{
    // Each list is stored as a count followed by that many strings.
    out.writeInt32(std::int32_t(texts.size()));
    for (const std::string &t : texts)
        out.writeString(t);
}

// The record in the layout of its version; reserved fields hold junk that a
// reader must skip.
inline std::string uczBytes(const TUczUczen &u)
{
    TOutputStream out;
    out.writeInt32(u.wersja);
    out.writeInt32(0x11111111);
    // Only negative versions carry the font block; version 0 and any positive version go straight
    // to the names.
    if (u.wersja < 0) {
        for (const TUczCzcionka &f : u.czcionki) {
            out.writeString(f.nazwa);
            out.writeInt32(7);
            out.writeInt32(-9);
            out.writeInt32(f.rozmiar);
            out.writeBytes(&f.styl, 1);
            out.writeInt32(0x22222222);
        }
        out.writeInt32(0x33333333);
    }
    out.writeString(u.nazwisko);
    out.writeString(u.imie);
    out.writeBytes("RESERVED", 8);
    for (const std::string &v : u.wartosci)
        out.writeString(v);
    // The annotation flag and text exist from version -3 on.
    if (u.wersja <= -3) {
        out.writeBytes(&u.adnotacja, 1);
        out.writeString(u.tekstAdnotacji);
    }
    for (int i = 0; i < 3; ++i)
        writeList(out, u.listy[std::size_t(i)]);
    // Version -6 and lower store six lists, older records only three.
    if (u.wersja <= -6)
        for (int i = 3; i < 6; ++i)
            writeList(out, u.listy[std::size_t(i)]);
    return out.take();
}

// A record with every field of the newest layout filled.
inline TUczUczen sampleRecord(std::int32_t version)
{
    TUczUczen u;
    u.wersja = version;
    // Stored sizes such as 300 are converted by the import; the import test expects 300 to show as
    // 12.
    u.czcionki[0] = {"Times New Roman", 300, 1};
    u.czcionki[1] = {"Arial", 274, 2};
    // The empty face checks that an import keeps the template's face.
    u.czcionki[2] = {"", 250, 5};
    u.czcionki[3] = {"Courier", 200, 8};
    u.nazwisko = w("Kowalska");
    u.imie = w("Zofia");
    for (std::size_t i = 0; i < u.wartosci.size(); ++i)
        u.wartosci[i] = "v" + std::to_string(i);
    u.adnotacja = 1;
    u.tekstAdnotacji = w("zgodnie z programem dostosowanym");
    for (std::size_t i = 0; i < u.listy.size(); ++i)
        u.listy[i] = {"list" + std::to_string(i) + "a", "b"};
    return u;
}

inline void writeFile(const QString &path, const std::string &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), qint64(bytes.size()));
}

} // namespace ucz_writer
