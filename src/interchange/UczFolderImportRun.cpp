/*
 * Walks a UczFolderScan one file per step. Its place is kept in two indices: m_assessment into the
 * scan and m_file into that entry's files, where -1 means the heading is still owed. The
 * constructor and each finished assessment call skipMissingAssessments, so step always stands on
 * an assessment the group still has. Each file is read, matched to a student and imported. Read
 * errors are logged and the run moves on.
 */
#include "interchange/UczFolderImportRun.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "interchange/Ucz.h"
#include "interchange/UczImport.h"

#include <QDir>

namespace werdana {

UczFolderImportRun::UczFolderImportRun(TWerdana &grupa, const TDokDokument *wzor, const UczFolderScan &skan,
    const UczImportReport &raport)
    : m_grupa(grupa), m_wzor(wzor), m_skan(skan), m_raport(raport)
{
    // Run here so that finished() is already true when every scanned assessment has gone from the
    // group.
    skipMissingAssessments();
}

bool UczFolderImportRun::finished() const
{
    return m_assessment >= m_skan.oceny.size();
}

void UczFolderImportRun::say(const QString &line) const
{
    if (m_raport.linia)
        m_raport.linia(line);
}

void UczFolderImportRun::skipMissingAssessments()
{
    // The assessment is looked up again by number, since the group may have changed after the
    // scan.
    while (!finished() && !m_grupa.findAssessment(m_skan.oceny[m_assessment].numerOceny)) {
        // Its files are not read, but they count towards the progress.
        m_done += int(m_skan.oceny[m_assessment].pliki.size());
        ++m_assessment;
    }
}

bool UczFolderImportRun::step()
{
    if (finished())
        return false;
    const UczFolderAssessment &entry = m_skan.oceny[m_assessment];
    // skipMissingAssessments left m_assessment only at an assessment that findAssessment returned.
    TOcena &ocena = *m_grupa.findAssessment(entry.numerOceny);
    // The heading (decoded name, then a blank line) costs no separate step: the first file is
    // imported in the same call.
    if (m_file < 0) {
        say(FromWin1250(ocena.name));
        say(QString());
        m_file = 0;
    }
    if (m_file < entry.pliki.size()) {
        importFile(ocena, entry, entry.pliki[m_file]);
        ++m_file;
    }
    // Checked again after the import, so the closing line and the move on happen in the step that
    // imports the last file. An assessment with no files is closed in its heading step.
    if (m_file >= entry.pliki.size()) {
        say(QStringLiteral("=========="));
        ++m_assessment;
        m_file = -1;
        skipMissingAssessments();
    }
    return true;
}

void UczFolderImportRun::importFile(TOcena &ocena, const UczFolderAssessment &entry, const QString &file)
{
    // Counted before reading, so progress advances even for a file that fails.
    ++m_done;
    if (m_raport.postep)
        m_raport.postep(m_done, m_skan.liczbaPlikow);
    say(file);
    try {
        const auto rekord = WczytajUcz(QDir(entry.katalog).filePath(file));
        // A record with no matching student is reported in the log lines but does not set
        // m_imported.
        if (TUczen *uczen = ZnajdzUczniaUcz(m_grupa, *rekord)) {
            ImportujUczDoOceny(*uczen, ocena, m_wzor, *rekord);
            m_imported = true;
        } else {
            say(FromWin1250(rekord->imie) + QLatin1Char(' ') + FromWin1250(rekord->nazwisko)
                + QStringLiteral(": nie znaleziono ucznia w grupie!"));
        }
    } catch (const StreamReadError &e) {
        // Only StreamReadError is caught. The run's log just says the file failed; the details go
        // to the program log.
        say(QStringLiteral("Błąd"));
        Log(LogLevel::Error, QStringLiteral("Import UCZ: ") + QString::fromUtf8(e.what()));
    }
    say(QStringLiteral("----------"));
}

} // namespace werdana
