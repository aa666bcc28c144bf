#pragma once

// UCZ files: one student's certificate data for one assessment, as earlier
// versions of the program kept it. Read only; texts are Windows-1250 bytes.

#include "group/CertificateValues.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace werdana {

// A font of the file. Only the face, the size and the style are kept.
struct TUczCzcionka
{
    std::string nazwa;         // face name
    std::int32_t rozmiar = 0;  // 1/25 point
    std::uint8_t styl = 0;     // bit 0 bold, 1 italic, 2 underline, 3 strike-out

    // The size in whole points (the remainder dropped).
    std::int32_t Punkty() const { return rozmiar / 25; }
};

constexpr int UczFontCount = 4;
constexpr int UczValueCount = 28;
constexpr int UczListCount = 6;

// One UCZ record. Fields an older file lacks keep their blank defaults.
struct TUczUczen
{
    std::int32_t wersja = 0;
    std::array<TUczCzcionka, UczFontCount> czcionki;
    std::string nazwisko;
    std::string imie;
    std::array<std::string, UczValueCount> wartosci; // in TabelaPolUcz order
    std::uint8_t adnotacja = 0;
    std::string tekstAdnotacji;
    std::array<std::vector<std::string>, UczListCount> listy;

    bool MaCzcionki() const { return wersja < 0; }
    bool MaAdnotacje() const { return wersja <= -3; }
    bool MaListyDodatkowe() const { return wersja <= -6; }
};

// Where an imported field value goes.
enum class CelPolaUcz { Inne, Klasa, Uczen };

struct PoleUcz
{
    const char *nazwa;
    CelPolaUcz cel;
};

// The 28 field values in file order, with their destinations.
const std::array<PoleUcz, UczValueCount> &TabelaPolUcz();
// The field name of each text list; null for the list that is dropped.
const std::array<const char *, UczListCount> &PolaListUcz();

// Reads a record from the bytes of a whole file; throws StreamReadError on
// damaged data.
std::unique_ptr<TUczUczen> WczytajUczZBajtow(const std::string &bytes);
// Reads a UCZ file; throws StreamReadError when it cannot be read, is not a
// plain file, is far larger than any real one, or is damaged.
std::unique_ptr<TUczUczen> WczytajUcz(const QString &path);

// Writes the record's values into the lists (each may be null).
void RozpiszUcz(const TUczUczen &uczen, TValueList *wartosciUcznia, TValueList *wartosciKlasy, TValueList *inne);

// The annotation text split near its middle into two lines.
std::array<std::string, 2> PodzielAdnotacje(const std::string &tekst);
// A list's pieces joined into one text, "</N>" becoming a line break.
std::string PolaczFragmenty(const std::vector<std::string> &fragmenty);

} // namespace werdana
