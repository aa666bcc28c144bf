#pragma once

namespace werdana {

struct ConfigVariables;

// Which of the settings that the main window depends on differ after the
// configuration dialog, so that it refreshes only what needs it.
struct ConfigChanges
{
    bool odmieniajImie = false;  // "Odmieniaj imię": rebuild the expression list
    bool drukNaGiloszu = false;  // "Druk na giloszu": re-evaluate the positioning mode
    // "Pokazuj gilosz", "Kreskowanie", "Kreskowanie częściowe": the view's options
    bool viewOptions = false;
    // "Zestaw wzorów", "Numer na świadectwie", "Drugie imię": reload the
    // template and refresh the field values
    bool certificateTemplate = false;
    bool wordList = false;       // "Lista wyrazów": give the view the words again
    bool schoolData = false;     // "Dane szkoły"
    bool statisticsColours = false; // "Kolor stat 1" .. "Kolor stat 8"
    bool anyOther = false;       // any other setting

    bool any() const
    {
        return odmieniajImie || drukNaGiloszu || viewOptions || certificateTemplate || wordList || schoolData ||
            statisticsColours || anyOther;
    }

    static ConfigChanges Between(const ConfigVariables &before, const ConfigVariables &after);
};

} // namespace werdana
