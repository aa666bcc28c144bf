/*
 * Puts each page's fields in Tab order and steps through that order. Zbuduj keeps one order per
 * page for the document at one address, and UporzadkujStrone builds each page's order by group,
 * then position. Nastepne finds the current field in its page's order and moves step places,
 * wrapping at either end.
 */
#include "certificate/FieldOrder.h"

#include "certificate/Template.h"


#include <algorithm>
#include <string>
#include <utility>

namespace werdana {

namespace {

// Y then X, each right-aligned in eight characters with zeros for the
// leading blanks; keys compare as text (numeric order for non-negative values).
std::string SortKey(const TDokPole &pole)
{
    // y 120 and x 45 give "00000120" followed by "00000045"; a value of more than eight digits is
    // not cut and lengthens the key.
    auto part = [](std::int32_t v) {
        std::string s = std::to_string(v);
        if (s.size() < 8)
            s.insert(0, 8 - s.size(), '0');
        return s;
    };
    return part(pole.y) + part(pole.x);
}

bool IsGrade(const TDokPole &pole)
{
    return pole.rodzaj == TRodzajPola::Tekst && (pole.edycja == "ocena" || pole.edycja == "ocena_zach");
}

bool HasFormat(const TDokPole &pole)
{
    return (pole.rodzaj == TRodzajPola::Tekst || pole.rodzaj == TRodzajPola::Blok) && !pole.format.empty();
}

bool IsTyped(const TDokPole &pole)
{
    return pole.rodzaj == TRodzajPola::Tekst && !pole.edycja.empty() && pole.edycja != "brak";
}

} // namespace

void TKolejnoscPol::Zbuduj(const TDokDokument *dokument)
{
    // A second call with the same non-null address does nothing, even if that document's fields
    // have changed.
    if (dokument && dokument == m_dokument)
        return;
    m_dokument = dokument;
    m_kolejnosc.clear();
    if (!dokument)
        return;
    for (const auto &strona : dokument->strony)
        m_kolejnosc.push_back(strona ? UporzadkujStrone(*strona, dokument->szerokosc) : TIntArray());
}

TIntArray TKolejnoscPol::UporzadkujStrone(const TDokStrona &strona, int szerokoscStrony)
{
    constexpr int halfSheet = 2100;
    // Integer halving: widths 4200 and 4201 both count as two pages side by side.
    const bool twoPages = szerokoscStrony / 2 == halfSheet;

    TIntArray order;
    for (int pass = 0; pass < (twoPages ? 2 : 1); ++pass) {
        std::vector<std::pair<std::string, int>> groups[3];  // typed, formatted, grades
        for (int i = 0; i < strona.Count(); ++i) {
            const TDokPole *pole = strona.Pole(i);
            if (!pole)
                continue;
            // Pass 0 keeps fields left of x 2100, pass 1 the rest, so all three groups of the left
            // half come before any field of the right half.
            if (twoPages && (pass == 0) != (pole->x < halfSheet))
                continue;
            int group = -1;
            // The grade test comes first: a grade field with a format goes with the grades, not
            // the formatted fields.
            if (IsGrade(*pole))
                group = 2;
            else if (HasFormat(*pole))
                group = 1;
            else if (IsTyped(*pole))
                group = 0;
            // Fields in no group are left out of the Tab order entirely.
            if (group >= 0)
                groups[group].emplace_back(SortKey(*pole), i);
        }
        for (auto &g : groups) {
            // Stable: fields at the same position keep their order on the page.
            std::stable_sort(g.begin(), g.end(),
                [](const auto &a, const auto &b) { return a.first < b.first; });
            for (const auto &entry : g)
                order.push_back(entry.second);
        }
    }
    return order;
}

int TKolejnoscPol::Nastepne(int strona, int pole, int step) const
{
    if (strona < 0 || strona >= LiczbaStron())
        return 0;
    const TIntArray &order = m_kolejnosc[std::size_t(strona)];
    if (order.empty())
        return 0;
    const auto it = std::find(order.begin(), order.end(), pole);
    if (it == order.end())
        return order.front();
    const long long n = static_cast<long long>(order.size());
    long long at = (it - order.begin()) + static_cast<long long>(step);
    // Wraps both ways: in an order of 5, index 4 with step 1 gives 0, and index 0 with step -1
    // gives (-1 % 5 + 5) % 5 = 4.
    at = ((at % n) + n) % n;
    return order[std::size_t(at)];
}

} // namespace werdana
