/*
 * Remembers one grade sheet per group file in a single user settings key: each value is named by
 * the file's absolute path and holds the full name of the chosen report. Reading gives a null
 * string when nothing is stored, and writing skips a group without a path and an empty name.
 */
#include "mainwindow/gradesheet/models/GradeSheetChoices.h"

#include "core/TConfig.h"

#include <QFileInfo>

namespace werdana {

namespace {

QString ChoicesKey()
{
    return WerdanaProgramKey() + QStringLiteral("Arkusze ocen");
}

// The same file under whatever relative name it was opened.
QString ValueName(const QString &groupPath)
{
    // "a" and "./a", opened from the same directory, map to one value.
    return QFileInfo(groupPath).absoluteFilePath();
}

} // namespace

QString StoredGradeSheetChoice(const QString &groupPath)
{
    if (groupPath.isEmpty())
        return QString();
    if (auto key = RegistryKey::open(SettingsRoot::User, ChoicesKey(), RegistryKey::Access::ReadOnly))
        if (const std::optional<QString> name = key->readString(ValueName(groupPath)))
            return *name;
    return QString();
}

void StoreGradeSheetChoice(const QString &groupPath, const QString &fullName)
{
    if (groupPath.isEmpty() || fullName.isEmpty())
        return;
    if (auto key = RegistryKey::open(SettingsRoot::User, ChoicesKey(), RegistryKey::Access::ReadWrite))
        if (key->readString(ValueName(groupPath)) != fullName)
            key->writeString(ValueName(groupPath), fullName);
}

} // namespace werdana
