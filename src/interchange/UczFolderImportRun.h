#pragma once

// The import of a scanned UCZ folder tree, one file at a time, so that a
// window can run it from its event loop (progress shown, the window
// responsive, stoppable between files) while a script runs it to the end.

#include "group/Group.h"
#include "interchange/UczFolderImport.h"

#include <cstddef>

namespace werdana {

class TDokDokument;

class UczFolderImportRun
{
public:
    // The group, the template and the scan must outlive the run.
    UczFolderImportRun(TWerdana &grupa, const TDokDokument *wzor, const UczFolderScan &skan,
        const UczImportReport &raport = {});

    // Imports the next file (and reports the assessment's heading before its
    // first file and its closing line after its last). False when there was
    // nothing left to do.
    bool step();
    bool finished() const;

    // Whether at least one record was imported so far.
    bool imported() const { return m_imported; }
    int filesDone() const { return m_done; }
    int fileCount() const { return m_skan.liczbaPlikow; }

private:
    void say(const QString &line) const;
    void importFile(TOcena &ocena, const UczFolderAssessment &entry, const QString &file);
    // Skips assessments that have gone from the group.
    void skipMissingAssessments();

    TWerdana &m_grupa;
    const TDokDokument *m_wzor;
    const UczFolderScan &m_skan;
    UczImportReport m_raport;
    std::size_t m_assessment = 0; // index into m_skan.oceny
    int m_file = -1;              // index into its files; -1 before its heading
    int m_done = 0;
    bool m_imported = false;
};

} // namespace werdana
