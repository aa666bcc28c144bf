#pragma once

// The choices offered when a one-line certificate field is edited: entries
// with an attached one-character code (grade words are picked by typing
// their code), and how the editor is set up from them.

#include <QString>

#include <vector>

namespace werdana {

struct TWpisListy
{
    QString Tekst;
    int Kod = 0;          // the attached character code; 0 for none, -1 for the "any text" entry
};

using TListaWyboru = std::vector<TWpisListy>;

// The entry that switches a list to free text.
QString DowolnyWpis();

// How a one-line editor opens.
struct TUkladEdytora
{
    bool TrybListy = false;   // a drop-down list; otherwise free text
    TListaWyboru Wpisy;       // the final entries, the first one empty
    int Wybrany = -1;         // the selected entry in list mode
};

// From the text of the field and the owner's choices: list mode when the
// text is one of them, or the text is empty and there are choices; the list
// then ends with the "any text" entry. Both modes start with an empty entry.
TUkladEdytora UlozEdytor(const QString &tekst, TListaWyboru wybory);

// The first entry with that code, -1 when none.
int WpisZKodem(const TListaWyboru &wpisy, int kod);

} // namespace werdana
