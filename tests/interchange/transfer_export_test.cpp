/*
 * Tests two interchange operations. DolaczUczniowZGrupy appends students read from another saved
 * group file, optionally filtered through a StudentChooser. EksportujSchemat writes an
 * assessment's scheme to a file named through NazwaSchematuDlaPliku. The transfer fixture builds a
 * two-student group and saves a three-student group to disk, keeping its bytes to prove the import
 * leaves that file untouched. Each call returns an InterchangeResult carrying count, failure and
 * cancel flags, message text, caption, kind and log detail. A MessageRecorder shows that nothing
 * is displayed directly.
 */
#include "interchange/SchemeExport.h"
#include "interchange/StudentTransfer.h"

#include "MessageRecorder.h"
#include "TempEnv.h"

#include "core/FileIO.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "schemes/Scheme.h"

#include <QDir>
#include <QFile>

#include <set>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Stored text fields hold Windows-1250 bytes, so expected values are converted from UTF-8 literals
// before comparing.
std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// Fills every kind of student data so the transfer test can see which parts survive: name fields,
// sex, voivodeship, annotation and name forms against certificate values and text formats.
std::unique_ptr<TUczen> student(std::int32_t numer, const char *surname)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w("Imię");
    s->sex = SexFemale;
    s->voivodeship = 7;
    s->annotation = true;
    s->nameForms.push_back(std::make_unique<TSerialString>(w("Imienia")));
    SetValue(StudentCertificateData(*s, 1, true)->values, "religia", "5");
    s->textFormats.push_back(std::make_unique<TDokFormatWrapper>());
    return s;
}

class TransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSupport();
        m_group = NewGroup();
        m_group->students.push_back(student(2, "Stary"));
        m_group->students.push_back(student(7, "Starszy"));

        auto other = NewGroup();
        other->students.push_back(student(1, "A"));
        other->students.push_back(student(2, "B"));
        other->students.push_back(student(3, "C"));
        m_otherPath = m_env.file("inna.wdn");
        SaveGroupFile(*other, m_otherPath);
        m_otherBytes = ReadWholeFile(m_otherPath);
    }

    // Appends each student's number to the surname, so a single comparison checks both order and
    // renumbering.
    std::vector<std::string> surnames() const
    {
        std::vector<std::string> names;
        for (const auto &s : m_group->students)
            names.push_back(s->pd(PdNazwisko) + std::to_string(s->Numer));
        return names;
    }

    TempEnv m_env;
    std::unique_ptr<TWerdana> m_group;
    QString m_otherPath;
    std::string m_otherBytes;
};

TEST_F(TransferTest, AllStudentsMoveFromTheLastBackwardsAndTheFileStaysAsItWas)
{
    MessageRecorder recorder;
    const InterchangeResult result = DolaczUczniowZGrupy(m_otherPath, *m_group, nullptr);
    EXPECT_EQ(result.count, 3);
    EXPECT_FALSE(result.failed);
    EXPECT_FALSE(result.cancelled);

    // Imported students are appended from the other file's last student backwards (C, B, A) and
    // numbered on after the existing 7, here 8, 9 and 10.
    EXPECT_EQ(surnames(), (std::vector<std::string>{"Stary2", "Starszy7", "C8", "B9", "A10"}));
    const TUczen &a = *m_group->students.back();
    // Certificate data and text formats are not carried over; the other fields set by student()
    // are.
    EXPECT_TRUE(a.certificateData.empty());
    EXPECT_TRUE(a.textFormats.empty());
    EXPECT_EQ(a.sex, SexFemale);
    EXPECT_EQ(a.voivodeship, 7);
    EXPECT_TRUE(a.annotation);
    ASSERT_EQ(a.nameForms.size(), 1u);
    EXPECT_EQ(a.pd(PdImie), w("Imię"));

    EXPECT_EQ(result.text, QString::fromUtf8("Zaimportowano dane 3 uczniów."));
    EXPECT_EQ(result.caption, QStringLiteral("Informacja"));
    EXPECT_EQ(result.kind, MessageKind::Information);
    // The operation tells its caller; it shows nothing itself.
    EXPECT_TRUE(recorder.shown.isEmpty());

    // The source file keeps its exact bytes, and no temporary or backup file is left beside it.
    EXPECT_EQ(ReadWholeFile(m_otherPath), m_otherBytes);
    EXPECT_EQ(QDir(m_env.path()).entryList(QDir::Files), QStringList{"inna.wdn"});
}

// Answers with the students of the given surnames, or cancels.
class FixedChooser : public StudentChooser
{
public:
    // A false ok makes choose() report a cancel while still ticking the matching entries.
    explicit FixedChooser(std::vector<std::string> surnames, bool ok = true) : m_surnames(std::move(surnames)), m_ok(ok) {}

    // Records what was offered, then ticks entries whose text up to the first space equals one of
    // the given surnames.
    bool choose(const std::vector<ChooserEntry> &entries) override
    {
        offered = entries;
        for (const ChooserEntry &e : entries)
            for (const std::string &name : m_surnames)
                if (e.text.substr(0, e.text.find(' ')) == name)
                    m_ticked.insert(e.index);
        return m_ok;
    }
    // Ticked indices are those of the offered entries, i.e. positions in the source file.
    bool isChosen(int index) const override { return m_ticked.count(index) > 0; }

    std::vector<ChooserEntry> offered;

private:
    std::vector<std::string> m_surnames;
    bool m_ok;
    std::set<int> m_ticked;
};

TEST_F(TransferTest, TheChooserPicksOrCancels)
{
    FixedChooser one({"A"});
    InterchangeResult result = DolaczUczniowZGrupy(m_otherPath, *m_group, &one);
    EXPECT_EQ(result.count, 1);
    ASSERT_EQ(one.offered.size(), 3u);
    // Entries come in file order as "surname first-name" in Windows-1250, and index 2 is the third
    // student.
    EXPECT_EQ(one.offered[0].text, w("A Imię"));
    EXPECT_EQ(one.offered[2].index, 2);
    // Only A is added and it takes the next free number, 8.
    EXPECT_EQ(surnames().back(), "A8");
    // A count of one gets its own singular wording instead of "1 uczniów".
    EXPECT_EQ(result.text, QStringLiteral("Zaimportowano dane jednego ucznia."));

    FixedChooser none({});
    result = DolaczUczniowZGrupy(m_otherPath, *m_group, &none);
    EXPECT_EQ(result.count, 0);
    EXPECT_FALSE(result.failed);
    // Choosing nobody is not a failure and still reports a count of zero.
    EXPECT_EQ(result.text, QString::fromUtf8("Zaimportowano dane 0 uczniów."));

    FixedChooser cancelled({"A", "B"}, false);
    result = DolaczUczniowZGrupy(m_otherPath, *m_group, &cancelled);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.count, 0);
    // A cancel leaves no message and adds nothing; the group still has the 2 originals plus A from
    // the first call.
    EXPECT_FALSE(result.hasMessage());
    EXPECT_EQ(m_group->students.size(), 3u);
}

TEST_F(TransferTest, UnreadableOrEmptyFilesAddNothing)
{
    // Half of a valid group file, so reading must fail partway through.
    WriteWholeFile(m_env.file("uszkodzony.wdn"), m_otherBytes.substr(0, m_otherBytes.size() / 2));
    SaveGroupFile(*NewGroup(), m_env.file("pusta.wdn"));

    struct Case
    {
        QString path;
        const char *message;
        const char *caption;
        MessageKind kind;
    };
    // A missing or truncated file gives a warning; a readable group without students gives
    // information instead.
    const Case cases[] = {
        {m_env.file("brak.wdn"), "Plik jest uszkodzony lub ma nieprawidłowy format.", "Błąd otwarcia pliku",
            MessageKind::Warning},
        {m_env.file("uszkodzony.wdn"), "Plik jest uszkodzony lub ma nieprawidłowy format.", "Błąd otwarcia pliku",
            MessageKind::Warning},
        {m_env.file("pusta.wdn"), "Grupa nie zawiera danych uczniów.", "Informacja", MessageKind::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        FixedChooser chooser({"A"});
        const InterchangeResult result = DolaczUczniowZGrupy(c.path, *m_group, &chooser);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.count, 0);
        // The chooser is never consulted when the file yields no students.
        EXPECT_TRUE(chooser.offered.empty());
        EXPECT_EQ(result.text, QString::fromUtf8(c.message));
        EXPECT_EQ(result.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(result.kind, c.kind);
        // A damaged file's detail went to the log and comes back with the result.
        EXPECT_EQ(result.logDetail.isEmpty(), c.kind == MessageKind::Information);
        EXPECT_EQ(m_group->students.size(), 2u);
    }
}

// --- scheme export -------------------------------------------------------------------

TEST(SchemeExportName, LastExtensionDroppedButALeadingDotIsPartOfTheName)
{
    // Only the last extension is dropped, the extension match ignores case, and a name made only
    // of a dot and letters, such as ".smt", has no extension at all.
    const std::pair<const char *, const char *> cases[] = {
        {"/tmp/Mój schemat.smt", "Mój schemat"},
        {"/tmp/.smt", ".smt"},
        {"/tmp/a.b.smt", "a.b"},
        {"/tmp/bez", "bez"},
        {"/tmp/.ukryty.smt", ".ukryty"},
        {"wzgledny.SMT", "wzgledny"},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(NazwaSchematuDlaPliku(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

class SchemeExportTest : public ::testing::Test
{
protected:
    // One scale and one element at stage 2, enough for a scheme to be exported.
    void SetUp() override
    {
        InitSupport();
        m_assessment.name = w("Roczna");
        m_assessment.stage = 2;
        m_assessment.stageName = w("Klasa 2");
        m_assessment.scales = std::make_unique<TList<TSkalaOcen>>();
        auto scale = std::make_unique<TSkalaOcen>();
        scale->Numer = 1;
        scale->name = w("Słowna");
        m_assessment.scales->push_back(std::move(scale));
        auto element = std::make_unique<TOcenaElementSch>();
        element->Numer = 1;
        element->name = w("Czytanie");
        m_assessment.elements.push_back(std::move(element));
    }

    TempEnv m_env;
    TOcena m_assessment;
};

TEST_F(SchemeExportTest, WritesTheAssessmentsSchemeNamedAfterTheFile)
{
    // ".smt" checks that a name beginning with a dot survives as the scheme name.
    for (const char *fileName : {"Mój schemat.smt", ".smt"}) {
        SCOPED_TRACE(fileName);
        const QString path = m_env.file(QString::fromUtf8(fileName));
        ASSERT_FALSE(EksportujSchemat(path, m_assessment).failed);
        const auto scheme = LoadSchemeFromBytes(ReadWholeFile(path));
        EXPECT_EQ(FromWin1250(scheme->name), NazwaSchematuDlaPliku(path));
        ASSERT_EQ(scheme->stages.size(), 1u);
        // The single stage of the exported scheme carries the assessment's stage number.
        EXPECT_EQ(scheme->stages[0]->Numer, 2);
        ASSERT_EQ(scheme->scales.size(), 1u);
        ASSERT_EQ(scheme->elements.size(), 1u);
        EXPECT_EQ(scheme->elements[0]->name, w("Czytanie"));
    }
}

TEST_F(SchemeExportTest, AnExistingFileIsSetAsideFirst)
{
    const QString path = m_env.file("schemat.smt");
    WriteWholeFile(path, "old");
    ASSERT_FALSE(EksportujSchemat(path, m_assessment).failed);
    // The old content is moved aside to a file whose name starts with "schemat " and ends in "~"
    // before the new one is written.
    const QStringList backups = QDir(m_env.path()).entryList({"schemat *~"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(ReadWholeFile(m_env.path() + "/" + backups[0]), "old");
}

TEST_F(SchemeExportTest, NoScalesOrNoWayToWriteMeansFalse)
{
    MessageRecorder recorder;
    TOcena noScales;
    // Without scales the export fails quietly: no message and no file.
    InterchangeResult result = EksportujSchemat(m_env.file("a.smt"), noScales);
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.hasMessage());
    EXPECT_FALSE(QFile::exists(m_env.file("a.smt")));

    // A missing directory makes the write fail, giving a warning text and a log detail that begins
    // with the error class.
    result = EksportujSchemat(m_env.file("brak/b.smt"), m_assessment);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.caption, QString::fromUtf8("Błąd zapisu pliku"));
    EXPECT_TRUE(result.text.startsWith(QString::fromUtf8("Nie udało się zapisać pliku.")));
    EXPECT_EQ(result.kind, MessageKind::Warning);
    EXPECT_TRUE(result.logDetail.startsWith(QString::fromUtf8("Błąd zapisu pliku: EWriteError")));
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
