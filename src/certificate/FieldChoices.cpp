/*
 * Works out how a one-line field editor opens, list or free text, with an empty first entry, from
 * the field's text and its choices, and finds the entry with a given code.
 */
#include "certificate/FieldChoices.h"

#include <algorithm>

namespace werdana {

QString DowolnyWpis()
{
    return QStringLiteral("-- dowolny wpis --");
}

TUkladEdytora UlozEdytor(const QString &tekst, TListaWyboru wybory)
{
    TUkladEdytora uklad;
    const auto found = std::find_if(wybory.begin(), wybory.end(), [&](const TWpisListy &w) { return w.Tekst == tekst; });
    // Text "dobry" among the choices opens a list; text not among them opens free text, still
    // offering the choices.
    uklad.TrybListy = found != wybory.end() || (tekst.isEmpty() && !wybory.empty());
    if (uklad.TrybListy)
        wybory.push_back({DowolnyWpis(), -1});
    // An empty entry goes first unless the first choice is already empty.
    if (wybory.empty() || !wybory.front().Tekst.isEmpty())
        wybory.insert(wybory.begin(), TWpisListy{});
    uklad.Wpisy = std::move(wybory);
    if (uklad.TrybListy) {
        for (int i = 0; i < int(uklad.Wpisy.size()); ++i) {
            // Code -1 is skipped, so the "any text" entry is never preselected, even when the
            // field holds its text.
            if (uklad.Wpisy[std::size_t(i)].Tekst == tekst && uklad.Wpisy[std::size_t(i)].Kod != -1) {
                uklad.Wybrany = i;
                break;
            }
        }
    }
    return uklad;
}

int WpisZKodem(const TListaWyboru &wpisy, int kod)
{
    for (int i = 0; i < int(wpisy.size()); ++i) {
        // Only positive codes match, so asking for 0 or -1 always gives -1.
        if (wpisy[std::size_t(i)].Kod == kod && kod > 0)
            return i;
    }
    return -1;
}

} // namespace werdana
