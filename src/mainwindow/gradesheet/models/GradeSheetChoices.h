#pragma once

// The grade sheet the teacher chose for a group, remembered across starts in
// the user's settings (section "Arkusze ocen": one value per group file,
// named by its path, holding the report's full name).

#include <QString>

namespace werdana {

// The sheet chosen for the group file; null when none was chosen for it (or
// the group has no file yet).
QString StoredGradeSheetChoice(const QString &groupPath);
// Remembers the choice for the group file; nothing for a group without a
// file.
void StoreGradeSheetChoice(const QString &groupPath, const QString &fullName);

} // namespace werdana
