#pragma once

// The import of every UCZ file of a group's folder tree: one subfolder per
// assessment, named exactly like it, holding one file per student. A window
// shows the scan as a tree and the run's progress and log; the logic lives
// here.

#include "core/Support.h"
#include "group/Group.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace werdana {

class TDokDokument;

// The files found for one assessment.
struct UczFolderAssessment
{
    std::int32_t numerOceny = 0;
    QString nazwa;     // "name (stage name)", the tree node's text
    QString katalog;   // the subfolder
    QStringList pliki; // file names, sorted
};

struct UczFolderScan
{
    std::vector<UczFolderAssessment> oceny; // sorted by their text
    int liczbaPlikow = 0;
};

// Reports of a running import. Either may be empty.
struct UczImportReport
{
    std::function<void(const QString &line)> linia;
    std::function<void(int done, int total)> postep;
};

// The folder the import starts from: the program's folder and the group's name.
QString DomyslnyKatalogUcz(const TWerdana &grupa);

// A group read from a file older than version 7 whose name is a folder in
// the program's folder gets that folder's UCZ files imported when it opens;
// the folder, or empty when there is none.
QString KatalogAutomatycznegoImportuUcz(const TWerdana &grupa, const QString &katalogProgramu = ProgramFolder());

// Finds the "*.ucz" plain files in the subfolders named after the group's
// assessments. Assessment names that are not plain folder names are skipped.
UczFolderScan SkanujKatalogUcz(const TWerdana &grupa, const QString &katalog);

// Imports every scanned file into the matching student (exact first name and
// surname, the first in group order). A file that cannot be read is logged
// and skipped. True when at least one record was imported.
bool ImportujKatalogUcz(TWerdana &grupa, const TDokDokument *wzor, const UczFolderScan &skan,
    const UczImportReport &raport = {});

} // namespace werdana
