#pragma once

// The order in which the Tab key walks through the fields of each page.

#include <vector>

namespace werdana {

class TDokDokument;
class TDokStrona;

using TIntArray = std::vector<int>;
using TKolArray = std::vector<TIntArray>;

class TKolejnoscPol
{
public:
    // Rebuilds the order for a document; nothing happens for the document
    // ordered last time, and none clears it. The document is recognised by
    // its address: call Zbuduj(nullptr) when dropping a template, so that a
    // new one made at the same address is ordered again.
    void Zbuduj(const TDokDokument *dokument);

    // The field step places (1 forward, -1 back) from a field of a page,
    // wrapping at both ends; the first field of the order for a field not in
    // it; 0 for a page outside the built ones or with no ordered field.
    int Nastepne(int strona, int pole, int step) const;

    int LiczbaStron() const { return int(m_kolejnosc.size()); }
    const TIntArray &Kolejnosc(int strona) const { return m_kolejnosc.at(std::size_t(strona)); }

    // The editing order of one page: fields with a value typed by the user,
    // then fields with a format, then grade fields; each by position (top to
    // bottom, then left to right). A sheet 420 mm wide holds two pages side by
    // side: its left half comes first.
    static TIntArray UporzadkujStrone(const TDokStrona &strona, int szerokoscStrony);

private:
    const TDokDokument *m_dokument = nullptr;
    TKolArray m_kolejnosc;
};

} // namespace werdana
