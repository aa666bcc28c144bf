#pragma once

// What the main window does to a group file just read: school defaults for
// every assessment without class values, and for files older than version 7
// the grading scales from the group's scheme, looked for silently first and
// then through the user's choice.

#include <QString>

#include <functional>

namespace werdana {

class TWerdana;

struct LoadUpgradeOutcome
{
    bool schemeNeeded = false;
    bool schemeFound = false;
    // The file the user chose could not be read as a scheme.
    bool chosenSchemeDamaged = false;
    bool changed = false;
};

// chooseScheme gets the file the dialog should propose (may be empty) and
// returns the file chosen, or empty when the user cancelled.
LoadUpgradeOutcome RunLoadUpgrades(TWerdana &group, const QString &groupFilePath,
    const std::function<QString(const QString &proposed)> &chooseScheme);

} // namespace werdana
