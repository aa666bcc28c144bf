/*
 * Tests the UCZ import from files left by the earlier program. The tests cover one record imported
 * into a student's certificate data, the matching of students and assessments by exact name, the
 * scan of a group folder, the logged folder import and the choice of a folder for automatic
 * import. UCZ bytes are built in memory by the ucz_writer helpers, and the folder tests write them
 * into a temporary tree laid out as one subfolder per assessment name. Names are stored in
 * Win1250, as the records hold them.
 */
#include "interchange/UczFolderImport.h"
#include "interchange/UczImport.h"

#include "TempEnv.h"
#include "ucz_writer.h"

#include "certificate/Template.h"
#include "core/FileIO.h"
#include "core/Support.h"
#include "group/CertificateValues.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace werdana;
using namespace ucz_writer;

namespace {

// Four named formats share one face, size 11, centred alignment and spacing 7, so a test can tell
// which font fields an import overwrites and which it keeps from the template copy; "inny" never
// receives a font.
std::unique_ptr<TDokDokument> templateWithFormats()
{
    auto doc = std::make_unique<TDokDokument>();
    std::vector<std::unique_ptr<TDokFormat>> formats;
    for (const char *name : {"strona1", "opis_memo", "nazwisko", "inny"}) {
        auto f = std::make_unique<TDokFormat>();
        f->nazwa = name;
        f->czcionka = "Liberation Serif";
        f->rozmiar = 11;
        f->just = JustCentruj;
        f->odstep = 7;
        formats.push_back(std::move(f));
    }
    doc->formaty.LoadOwned(std::move(formats));
    return doc;
}

// Only the number and the two name fields are set; the matching tests compare against these
// Win1250 strings byte for byte.
std::unique_ptr<TUczen> student(std::int32_t numer, const char *first, const char *last)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdImie) = w(first);
    s->pd(PdNazwisko) = w(last);
    return s;
}

std::unique_ptr<TOcena> assessment(std::int32_t numer, const char *name)
{
    auto o = std::make_unique<TOcena>();
    o->Numer = numer;
    o->name = w(name);
    // The stage name is what the folder scan appends in brackets, as in "Roczna (Klasa 1)".
    o->stageName = w("Klasa 1");
    return o;
}

// Zofia Kowalska twice (numbers 3 and 5), Jan Nowak; two assessments.
std::unique_ptr<TWerdana> sampleGroup()
{
    auto g = std::make_unique<TWerdana>();
    g->name = w("1a");
    g->students.push_back(student(3, "Zofia", "Kowalska"));
    g->students.push_back(student(4, "Jan", "Nowak"));
    g->students.push_back(student(5, "Zofia", "Kowalska"));
    g->assessments.push_back(assessment(1, "Śródroczna"));
    g->assessments.push_back(assessment(2, "Roczna"));
    return g;
}

// Looks up the per-student override of a template format, keyed by assessment number and format
// name.
const TDokFormatWrapper *findOverride(const TUczen &s, std::int32_t numer, const char *name)
{
    return s.findTextFormat(numer, name);
}

TEST(ImportujUczDoOceny, FillsStudentAndCommonValuesAnnotationAndFonts)
{
    auto group = sampleGroup();
    auto doc = templateWithFormats();
    TUczen &zofia = *group->students[0];
    TOcena &roczna = *group->assessments[1];
    // Version -6 is the newest layout, so the record carries fonts, the annotation flag 1 and all
    // six lists.
    TUczUczen record = sampleRecord(-6);

    ImportujUczDoOceny(zofia, roczna, doc.get(), record);

    EXPECT_TRUE(zofia.annotation);
    // Certificate data is keyed by the assessment's number, which is 2 for the second assessment.
    const TUczenWypDok *data = StudentCertificateData(zofia, 2);
    ASSERT_NE(data, nullptr);
    // Slot 27 lands in "religia", and the two entries of list 0 are joined by a space into
    // "zachowanie".
    EXPECT_EQ(GetValue(data->values, "religia"), "v27");
    EXPECT_EQ(GetValue(data->values, "zachowanie"), "list0a b");
    EXPECT_EQ(FindValue(data->values, "nazwisko"), nullptr); // held as student data already
    // "rokuszkolnym" is a value shared by the assessment, so it goes to the assessment and not to
    // the student; the untouched first assessment stays empty.
    EXPECT_EQ(GetValue(roczna.values, "rokuszkolnym"), "v7");
    EXPECT_TRUE(group->assessments[0]->values.empty());

    // Fonts 0-2 on copies of the template's formats; font 3 unused.
    const TDokFormatWrapper *strona1 = findOverride(zofia, 2, "strona1");
    const TDokFormatWrapper *opis = findOverride(zofia, 2, "opis_memo");
    const TDokFormatWrapper *nazwisko = findOverride(zofia, 2, "nazwisko");
    ASSERT_TRUE(strona1 && opis && nazwisko);
    // Three overrides, one for each of fonts 0-2; the fourth template format gets none.
    EXPECT_EQ(zofia.textFormats.size(), 3u);
    // Face and style come from font 0, and the test expects the stored size 300 to become 12.
    EXPECT_EQ(strona1->format.fontName, "Times New Roman");
    EXPECT_EQ(strona1->format.fontSize, 12);
    EXPECT_EQ(strona1->format.fontStyle, 1);
    // Alignment and spacing are not in the record, so they survive from the template format.
    EXPECT_EQ(strona1->format.alignment, JustCentruj);
    EXPECT_EQ(strona1->format.odstep, 7);
    EXPECT_EQ(opis->format.fontName, "Arial");
    EXPECT_EQ(opis->format.fontSize, 10);
    EXPECT_EQ(nazwisko->format.fontName, "Liberation Serif"); // an empty face keeps the face
    EXPECT_EQ(nazwisko->format.fontSize, 10);
    EXPECT_EQ(nazwisko->format.fontStyle, 5);

    // A second import updates the same overrides; the annotation flag follows the file.
    record.czcionki[0].rozmiar = 500;
    record.adnotacja = 0;
    ImportujUczDoOceny(zofia, roczna, doc.get(), record);
    EXPECT_EQ(zofia.textFormats.size(), 3u);
    EXPECT_EQ(findOverride(zofia, 2, "strona1")->format.fontSize, 20);
    EXPECT_FALSE(zofia.annotation);
}

TEST(ImportujUczDoOceny, NewCertificateDataStartsFromStudentDefaultsAndOldFilesKeepFormats)
{
    auto group = sampleGroup();
    auto doc = templateWithFormats();
    TUczen &jan = *group->students[1];
    TUczUczen record; // version 0: no fonts, no annotation
    record.wartosci[21] = "-";
    record.tekstAdnotacji.clear();

    ImportujUczDoOceny(jan, *group->assessments[0], doc.get(), record);
    const TUczenWypDok *data = StudentCertificateData(jan, 1);
    ASSERT_NE(data, nullptr);
    // Slot 21 fills "promocje"; a lone dash in the file ends up as an empty value.
    EXPECT_EQ(GetValue(data->values, "promocje"), ""); // the dash placeholder overwrote "ę"
    // The file's annotation text is empty, yet the line is filled, which comes from the student's
    // defaults.
    EXPECT_FALSE(GetValue(data->values, "adnotacja_1").empty());
    // A version 0 record has no fonts, so no format override is made.
    EXPECT_TRUE(jan.textFormats.empty());
}

TEST(UczPreselection, ExactNamesAndTheFolderOfTheFile)
{
    auto group = sampleGroup();
    TUczUczen record;
    record.imie = w("Zofia");
    record.nazwisko = w("Kowalska");
    EXPECT_EQ(ZnajdzUczniaUcz(*group, record), group->students[0].get()); // the first of two

    record.nazwisko = w("kowalska");
    // Matching is case sensitive; a surname that differs only in case finds no student.
    EXPECT_EQ(ZnajdzUczniaUcz(*group, record), nullptr);

    // The assessment is found by the name of the folder holding the file; other parts of the path
    // do not matter.
    EXPECT_EQ(ZnajdzOceneDlaPliku(*group, QString::fromUtf8("/x/1a/Roczna/z.ucz")), group->assessments[1].get());
    EXPECT_EQ(ZnajdzOceneDlaPliku(*group, QString::fromUtf8("/x/Śródroczna/z.ucz")), group->assessments[0].get());
    // Folder names are also compared case sensitively.
    EXPECT_EQ(ZnajdzOceneDlaPliku(*group, QString::fromUtf8("/x/roczna/z.ucz")), nullptr);
    // Here the last part is the file itself and its folder is "x", so no assessment matches.
    EXPECT_EQ(ZnajdzOceneDlaPliku(*group, QString::fromUtf8("/x/Roczna")), nullptr);
}

class UczFolderImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSupport();
        m_group = sampleGroup();
        // The root folder is named after the group, which the automatic import test relies on.
        m_root = m_env.file("1a");
        QDir().mkpath(m_root + "/Roczna");
        QDir().mkpath(QString::fromUtf8("%1/Śródroczna").arg(m_root));
        // "Inna" matches no assessment, so the scan must ignore it.
        QDir().mkpath(m_root + "/Inna");
    }

    void put(const QString &relative, const std::string &bytes) { writeFile(m_root + "/" + relative, bytes); }

    // Builds a full version -6 record for the given student; slot 7 is the school year that
    // becomes "rokuszkolnym".
    static std::string record(const char *first, const char *last, const char *year)
    {
        TUczUczen r = sampleRecord(-6);
        r.imie = w(first);
        r.nazwisko = w(last);
        r.wartosci[7] = year;
        return uczBytes(r);
    }

    TempEnv m_env;
    std::unique_ptr<TWerdana> m_group;
    QString m_root;
};

TEST_F(UczFolderImportTest, ScanFindsUczFilesInAssessmentFoldersOnly)
{
    // Empty files are enough here, since the scan only lists names and never reads the files.
    put("Roczna/b.ucz", "");
    put("Roczna/a.UCZ", "");
    put("Roczna/notatka.txt", "");
    // A folder whose name ends in ".ucz" must not be counted as a file.
    QDir().mkpath(m_root + "/Roczna/sub.ucz");
    put("Inna/c.ucz", "");
    put("d.ucz", "");

    const UczFolderScan scan = SkanujKatalogUcz(*m_group, m_root);
    // Only folders named after assessments make entries, and an entry is kept even when it has no
    // files.
    ASSERT_EQ(scan.oceny.size(), 2u);
    EXPECT_EQ(scan.liczbaPlikow, 2);
    // Entry names join the assessment name with its stage in brackets; the entry for assessment 2
    // comes first here, so entries do not follow assessment order.
    EXPECT_EQ(scan.oceny[0].nazwa, QStringLiteral("Roczna (Klasa 1)"));
    EXPECT_EQ(scan.oceny[0].numerOceny, 2);
    // The extension is matched regardless of case, and the files are listed in sorted order.
    EXPECT_EQ(scan.oceny[0].pliki, (QStringList{"a.UCZ", "b.ucz"}));
    EXPECT_EQ(scan.oceny[1].nazwa, QString::fromUtf8("Śródroczna (Klasa 1)"));
    EXPECT_TRUE(scan.oceny[1].pliki.isEmpty());

    // A root that does not exist yields no files and no error.
    EXPECT_EQ(SkanujKatalogUcz(*m_group, m_env.file("brak")).liczbaPlikow, 0);
}

TEST_F(UczFolderImportTest, AssessmentNamesCannotLeadOutOfTheFolder)
{
    QDir().mkpath(m_env.file("poza"));
    writeFile(m_env.file("poza/x.ucz"), record("Jan", "Nowak", "1"));
    // Assessment names that climb out of the root must not lead the scan to the file written
    // outside it.
    m_group->assessments.push_back(assessment(3, "../poza"));
    m_group->assessments.push_back(assessment(4, ".."));

    const UczFolderScan scan = SkanujKatalogUcz(*m_group, m_root);
    EXPECT_EQ(scan.liczbaPlikow, 0);
    for (const auto &entry : scan.oceny)
        EXPECT_NE(entry.numerOceny, 3);
}

TEST_F(UczFolderImportTest, ImportLogsEveryFileAndMatchesStudentsExactly)
{
    put("Roczna/1.ucz", record("Zofia", "Kowalska", "2009"));
    put("Roczna/2.ucz", record("jan", "nowak", "2010"));
    put("Roczna/3.ucz", "broken");
    put("Roczna/4.ucz", record("Jan", "Nowak", "2011"));

    const UczFolderScan scan = SkanujKatalogUcz(*m_group, m_root);
    QStringList log;
    std::vector<std::pair<int, int>> steps;
    UczImportReport report;
    // The report callbacks collect the log lines and the progress steps so that their exact order
    // can be checked.
    report.linia = [&](const QString &line) { log << line; };
    report.postep = [&](int done, int total) { steps.emplace_back(done, total); };

    auto doc = templateWithFormats();
    EXPECT_TRUE(ImportujKatalogUcz(*m_group, doc.get(), scan, report));

    // Each folder starts with its name and a blank line, each file logs its name, then any
    // message, then a dash separator, and each folder ends with a line of equals signs; the empty
    // second folder still gets its frame.
    const QStringList expected = {"Roczna", "", "1.ucz", "----------", "2.ucz",
        "jan nowak: nie znaleziono ucznia w grupie!", "----------", QString::fromUtf8("3.ucz"),
        QString::fromUtf8("Błąd"), "----------", "4.ucz", "----------", "==========",
        QString::fromUtf8("Śródroczna"), "", "=========="};
    EXPECT_EQ(log, expected);
    // Progress counts files across all folders, so the total is 4, and the broken and unmatched
    // files are counted too.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

    // The first of the two Zofias; the last imported record wins the common values.
    EXPECT_NE(StudentCertificateData(*m_group->students[0], 2), nullptr);
    EXPECT_EQ(StudentCertificateData(*m_group->students[2], 2), nullptr);
    EXPECT_NE(StudentCertificateData(*m_group->students[1], 2), nullptr);
    EXPECT_EQ(GetValue(m_group->assessments[1]->values, "rokuszkolnym"), "2011");

    // The import also appends a line to the program's log file, which is read back as Win1250.
    const QString logFile = FromWin1250(ReadWholeFile(LogFileName()));
    EXPECT_TRUE(logFile.contains(QStringLiteral("Import UCZ: "))) << logFile.toStdString();
}

TEST_F(UczFolderImportTest, NothingImportedWhenNoStudentMatches)
{
    put("Roczna/1.ucz", record("Ewa", "Nowak", "2009"));
    const UczFolderScan scan = SkanujKatalogUcz(*m_group, m_root);
    // When no file finds a student, the call returns false, works without a template, uses a
    // default report and leaves the assessment values empty.
    EXPECT_FALSE(ImportujKatalogUcz(*m_group, nullptr, scan));
    EXPECT_TRUE(m_group->assessments[1]->values.empty());
}

TEST_F(UczFolderImportTest, OnlyOldGroupsWithAFolderOfTheirNameImportByThemselves)
{
    struct Case
    {
        int version;
        const char *name;
        bool imports;
    };
    // Automatic import only happens for groups read with version 6 or lower whose name is a folder
    // under the given path; "2b" has no folder, and ".." and the empty name are rejected.
    const Case cases[] = {{6, "1a", true}, {1, "1a", true}, {7, "1a", false}, {8, "1a", false},
        {6, "2b", false}, {6, "..", false}, {6, "", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_group->versionRead = c.version;
        m_group->name = w(c.name);
        EXPECT_EQ(KatalogAutomatycznegoImportuUcz(*m_group, m_env.path()), c.imports ? m_root : QString());
    }
}

TEST(UczFolderDefault, ProgramFolderAndGroupName)
{
    TWerdana group;
    group.name = w("2b");
    // The default folder is the program folder with the group name appended directly.
    EXPECT_EQ(DomyslnyKatalogUcz(group), ProgramFolder() + "2b");
}

} // namespace
