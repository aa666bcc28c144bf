#include "certificate/FieldOrder.h"
#include "certificate/Template.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

struct Spec
{
    TRodzajPola rodzaj;
    std::int32_t x, y;
    const char *edycja = "";
    const char *format = "";
};

const TRodzajPola T = TRodzajPola::Tekst;
const TRodzajPola B = TRodzajPola::Blok;

std::unique_ptr<TDokStrona> MakePage(const std::vector<Spec> &specs)
{
    auto page = std::make_unique<TDokStrona>();
    for (const Spec &s : specs) {
        if (s.rodzaj == TRodzajPola::Brak) {
            page->pola.push_back(nullptr);
            continue;
        }
        auto pole = std::make_unique<TDokPole>();
        pole->nazwa = "p";
        pole->rodzaj = s.rodzaj;
        pole->x = s.x;
        pole->y = s.y;
        pole->edycja = s.edycja;
        pole->format = s.format;
        page->pola.push_back(std::move(pole));
    }
    return page;
}

TEST(FieldOrder, TypedThenFormattedThenGradesEachByPosition)
{
    auto page = MakePage({
        {T, 500, 900, "ocena", "oceny"},        // 0 grade (wins over the format)
        {T, 100, 300, "tekst", "nazwisko"},     // 1 formatted
        {B, 100, 200, "", "opis_memo"},         // 2 formatted block
        {T, 900, 100, "tekst"},                 // 3 typed, no format
        {TRodzajPola::Obraz, 0, 0},             // 4 never
        {TRodzajPola::Brak, 0, 0},              // 5 empty slot
        {T, 100, 100, "brak", "strona1"},       // 6 fixed text with a format: still in the order
        {T, 50, 900, "ocena_zach"},             // 7 grade
        {T, 200, 100, "brak"},                  // 8 fixed text without format: never
        {T, 40, 150, "tekst"},                  // 9 typed
        {T, 150, 300, "", ""},                  // 10 neither
        {TRodzajPola::Prostokat, 0, 0},         // 11 never
    });
    EXPECT_EQ(TKolejnoscPol::UporzadkujStrone(*page, 2100), (TIntArray{3, 9, 6, 2, 1, 7, 0}));
}

TEST(FieldOrder, KeysCompareAsText)
{
    // Y 150 / X 40 is "0000015000000040"; values wider than eight digits
    // and negative ones follow text order, as the keys do.
    auto page = MakePage({{T, 40, 150, "t"}, {T, 5, 1000, "t"}, {T, 900, 150, "t"}, {T, 10, -100, "t"},
        {T, 1, 123456789, "t"}});
    EXPECT_EQ(TKolejnoscPol::UporzadkujStrone(*page, 2100), (TIntArray{3, 0, 2, 1, 4}));
}

TEST(FieldOrder, DoubleSheetOrdersTheLeftHalfFirst)
{
    auto page = MakePage({{T, 2500, 100, "t"}, {T, 100, 2000, "t"}, {T, 2100, 50, "t"}, {T, 2099, 60, "t"}});
    EXPECT_EQ(TKolejnoscPol::UporzadkujStrone(*page, 4200), (TIntArray{3, 1, 2, 0}));
    EXPECT_EQ(TKolejnoscPol::UporzadkujStrone(*page, 4201), (TIntArray{3, 1, 2, 0}));  // 4201 / 2 is 2100 too
    EXPECT_EQ(TKolejnoscPol::UporzadkujStrone(*page, 4000), (TIntArray{2, 3, 0, 1}));
}

TEST(FieldOrder, NextWrapsAroundBothEnds)
{
    TDokDokument doc;
    doc.szerokosc = 2100;
    doc.strony.push_back(MakePage({{T, 0, 300, "t"}, {T, 0, 100, "t"}, {TRodzajPola::Obraz, 0, 0}, {T, 0, 200, "t"}}));
    doc.strony.push_back(nullptr);
    doc.strony.push_back(MakePage({{TRodzajPola::Obraz, 0, 0}}));
    TKolejnoscPol order;
    order.Zbuduj(&doc);
    ASSERT_EQ(order.LiczbaStron(), 3);
    ASSERT_EQ(order.Kolejnosc(0), (TIntArray{1, 3, 0}));

    const struct { int page, field, step, next; } cases[] = {
        {0, 1, 1, 3}, {0, 0, 1, 1}, {0, 1, -1, 0}, {0, 3, -1, 1},
        {0, 2, 1, 1},            // not in the order: the first field
        {1, 0, 1, 0}, {2, 0, 1, 0},  // no ordered field
        {3, 0, 1, 0}, {-1, 0, 1, 0},  // outside the pages
    };
    for (const auto &c : cases)
        EXPECT_EQ(order.Nastepne(c.page, c.field, c.step), c.next) << c.page << "/" << c.field << "/" << c.step;

    // The same document is not ordered again; none clears the order.
    doc.strony[0]->pola.clear();
    order.Zbuduj(&doc);
    EXPECT_EQ(order.Kolejnosc(0), (TIntArray{1, 3, 0}));
    order.Zbuduj(nullptr);
    EXPECT_EQ(order.LiczbaStron(), 0);
    order.Zbuduj(&doc);
    EXPECT_TRUE(order.Kolejnosc(0).empty());
}

} // namespace
