/*
 * Runs the upgrades a just-read group needs: when GroupNeedsScheme says so, the scheme is looked
 * for silently, then through chooseScheme, and ApplyLoadUpgrades runs with that scheme or null;
 * the flags report each step.
 */
#include "mainwindow/models/LoadUpgrades.h"

#include "group/GroupOperations.h"
#include "group/SchemeSearch.h"

namespace werdana {

LoadUpgradeOutcome RunLoadUpgrades(TWerdana &group, const QString &groupFilePath,
    const std::function<QString(const QString &proposed)> &chooseScheme)
{
    LoadUpgradeOutcome outcome;
    std::unique_ptr<TSchematOceniania> scheme;
    if (GroupNeedsScheme(group)) {
        outcome.schemeNeeded = true;
        SchemeSearchResult search = FindGroupScheme(group, groupFilePath);
        scheme = std::move(search.scheme);
        if (!scheme && chooseScheme) {
            const QString chosen = chooseScheme(search.dialogFileName);
            if (!chosen.isEmpty()) {
                scheme = LoadSchemeFile(chosen, true);
                // Set only when the user picked a file and it failed to load.
                outcome.chosenSchemeDamaged = !scheme;
            }
        }
        outcome.schemeFound = scheme != nullptr;
    }
    outcome.changed = ApplyLoadUpgrades(group, scheme.get());
    return outcome;
}

} // namespace werdana
