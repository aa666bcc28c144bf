#include "SchemeSearch.h"

#include "core/Config.h"
#include "core/Support.h"
#include "core/Win1250.h"

#include <QDir>
#include <QFileInfo>

namespace werdana {

namespace {

const QString OldDefaultScheme = QStringLiteral("Kształcenie zintegrowane 1-3.smt");
const QString StandInForOldDefault = QStringLiteral("Kształcenie zintegrowane 1-3 wersja 2.smt");
const QString NewestDefaultScheme = QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt");

QString WithSlash(const QString &folder)
{
    // An empty folder stays empty, so callers can skip it instead of trying the root "/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// The folders a new assessment's scheme is looked for in, in order.
QStringList NewAssessmentFolders(const QString &groupFilePath)
{
    QStringList folders;
    if (!groupFilePath.isEmpty())
        folders << WithSlash(QFileInfo(groupFilePath).absolutePath());
    if (!Cfg().ostatniKatalogSmt.isEmpty())
        folders << WithSlash(Cfg().ostatniKatalogSmt);
    folders << DocumentsFolder();
    return folders;
}

} // namespace

QString StoredSchemeFileName(const TWerdana &group)
{
    QString name = FromWin1250(group.schemeFileName);
    // The name is meant to carry no folder; one written with a folder (by
    // mistake or on purpose) must not point the search elsewhere.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        name = name.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

SchemeSearchResult FindGroupScheme(const TWerdana &group, const QString &groupFilePath)
{
    SchemeSearchResult result;
    QString name = StoredSchemeFileName(group);

    if (!name.isEmpty() && !groupFilePath.isEmpty()) {
        const QString besideGroup = QFileInfo(groupFilePath).absoluteDir().filePath(name);
        if (QFileInfo(besideGroup).isFile()) {
            result.scheme = LoadSchemeFile(besideGroup, true);
            if (result.scheme) {
                result.path = besideGroup;
                return result;
            }
        }
    }

    const QString documents = DocumentsFolder();
    if (name == OldDefaultScheme && !QFileInfo::exists(documents + name))
        name = StandInForOldDefault;

    if (name.isEmpty())
        return result;
    result.dialogFileName = documents + name;
    // Without niePytajOSchemat the result carries only dialogFileName, leaving the choice to the
    // dialog.
    if (!Cfg().niePytajOSchemat)
        return result;
    result.scheme = LoadSchemeFile(result.dialogFileName, true);
    if (result.scheme) {
        result.path = result.dialogFileName;
        Log(LogLevel::Information,
            QStringLiteral("Przy otwieraniu pliku oceny automatycznie użyto schematu oceniania z pliku ")
                + result.path);
    } else {
        Log(LogLevel::Warning,
            QStringLiteral("Przy otwieraniu pliku oceny nie powiodła się próba automatycznego użycia schematu "
                           "oceniania z pliku ")
                + result.dialogFileName);
    }
    return result;
}

QString SchemeNameForNewAssessment(const TWerdana &group, const QString &groupFilePath)
{
    const QString stored = StoredSchemeFileName(group);
    if (groupFilePath.isEmpty() || stored.isEmpty())
        return NewestDefaultScheme;
    if (stored != OldDefaultScheme)
        return stored;
    // Order does not matter here, only whether any folder holds the old default file; an unset
    // last scheme folder gives an empty entry that is skipped.
    QStringList folders{DocumentsFolder(), WithSlash(Cfg().ostatniKatalogSmt),
        WithSlash(QFileInfo(groupFilePath).absolutePath())};
    for (const QString &folder : folders)
        if (!folder.isEmpty() && QFileInfo::exists(folder + stored))
            return stored;
    return StandInForOldDefault;
}

SchemeSearchResult FindSchemeForNewAssessment(const TWerdana &group, const QString &groupFilePath)
{
    SchemeSearchResult result;
    const QString name = SchemeNameForNewAssessment(group, groupFilePath);
    result.dialogFileName = DocumentsFolder() + name;
    if (!Cfg().niePytajOSchemat)
        return result;
    QString tried;
    for (const QString &folder : NewAssessmentFolders(groupFilePath)) {
        // tried is reassigned for every folder, even one without the file, so after the loop it is
        // the last candidate, the documents folder plus the name, which the warning names.
        tried = folder + name;
        // A file that exists but fails to load does not stop the search; the next folder is tried.
        if (!QFileInfo(tried).isFile())
            continue;
        result.scheme = LoadSchemeFile(tried, true);
        if (result.scheme) {
            result.path = tried;
            Log(LogLevel::Information,
                QStringLiteral("Przy dodawaniu oceny automatycznie użyto schematu oceniania z pliku ") + tried);
            return result;
        }
    }
    Log(LogLevel::Warning,
        QStringLiteral("Przy dodawaniu oceny nie powiodła się próba automatycznego użycia schematu oceniania z pliku ")
            + tried);
    return result;
}

} // namespace werdana
