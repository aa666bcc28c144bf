/*
 * Finds UCZ files laid out as one subfolder per assessment and imports them into a group.
 * KatalogAutomatycznegoImportuUcz decides whether a group read from an older file has such a
 * folder in the program's folder. SkanujKatalogUcz lists each assessment folder's "*.ucz" plain
 * files, sorted, and keeps a running total. ImportujKatalogUcz then drives an UczFolderImportRun
 * over that scan until its step returns false. Every assessment name is checked by
 * isPlainFolderName before it is joined to a path.
 */
#include "interchange/UczFolderImport.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "interchange/Ucz.h"
#include "interchange/UczImport.h"
#include "interchange/UczFolderImportRun.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace werdana {

namespace {

// An assessment name from a group file must not lead the scan out of the
// chosen folder.
bool isPlainFolderName(const QString &name)
{
    // Rejects empty names, "." and "..", and any name holding either separator, so "..\x" and
    // "a/b" both fail. The check runs on the decoded name, which is the one used in the path.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool byText(const QString &a, const QString &b)
{
    // Orders by the system locale rather than by code units. The same order is used for file names
    // and for the tree's assessment texts.
    return QString::localeAwareCompare(a, b) < 0;
}

} // namespace

QString DomyslnyKatalogUcz(const TWerdana &grupa)
{
    return ProgramFolder() + FromWin1250(grupa.name);
}

QString KatalogAutomatycznegoImportuUcz(const TWerdana &grupa, const QString &katalogProgramu)
{
    const QString name = FromWin1250(grupa.name);
    // Groups read from version 7 on never get the automatic import. A name that could leave the
    // program's folder also yields empty.
    if (grupa.versionRead >= 7 || !isPlainFolderName(name))
        return {};
    const QString folder = QDir(katalogProgramu).filePath(name);
    // Empty also when the path exists but is a file rather than a folder.
    return QFileInfo(folder).isDir() ? folder : QString();
}

UczFolderScan SkanujKatalogUcz(const TWerdana &grupa, const QString &katalog)
{
    UczFolderScan scan;
    const QDir root(katalog);
    for (const auto &ocena : grupa.assessments) {
        const QString name = FromWin1250(ocena->name);
        if (!isPlainFolderName(name))
            continue;
        const QFileInfo folder(root.filePath(name));
        if (!folder.isDir())
            continue;
        UczFolderAssessment entry;
        entry.numerOceny = ocena->Numer;
        entry.nazwa = ocena->displayName();
        entry.katalog = folder.filePath();
        entry.pliki = QDir(entry.katalog).entryList({QStringLiteral("*.ucz")}, QDir::Files);
        // Replaces entryList's own order with the locale order the tree shows.
        std::sort(entry.pliki.begin(), entry.pliki.end(), byText);
        // The total includes files of assessments the run may later skip. The run counts those as
        // done, so progress can still reach this total.
        scan.liczbaPlikow += int(entry.pliki.size());
        scan.oceny.push_back(std::move(entry));
    }
    // stable_sort keeps group order among assessments whose texts compare equal.
    std::stable_sort(scan.oceny.begin(), scan.oceny.end(),
        [](const UczFolderAssessment &a, const UczFolderAssessment &b) { return byText(a.nazwa, b.nazwa); });
    return scan;
}

bool ImportujKatalogUcz(TWerdana &grupa, const TDokDokument *wzor, const UczFolderScan &skan,
    const UczImportReport &raport)
{
    UczFolderImportRun run(grupa, wzor, skan, raport);
    while (run.step()) {
    }
    return run.imported();
}

} // namespace werdana
