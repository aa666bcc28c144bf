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

#include <gtest/gtest.h>

using namespace werdana;

namespace {

std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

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
    EXPECT_EQ(DolaczUczniowZGrupy(m_otherPath, *m_group, nullptr), 3);

    EXPECT_EQ(surnames(), (std::vector<std::string>{"Stary2", "Starszy7", "C8", "B9", "A10"}));
    const TUczen &a = *m_group->students.back();
    EXPECT_TRUE(a.certificateData.empty());
    EXPECT_TRUE(a.textFormats.empty());
    EXPECT_EQ(a.sex, SexFemale);
    EXPECT_EQ(a.voivodeship, 7);
    EXPECT_TRUE(a.annotation);
    ASSERT_EQ(a.nameForms.size(), 1u);
    EXPECT_EQ(a.pd(PdImie), w("Imię"));

    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QString::fromUtf8("Zaimportowano dane 3 uczniów."));
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(recorder.shown[0].kind, MessageKind::Information);

    EXPECT_EQ(ReadWholeFile(m_otherPath), m_otherBytes);
    EXPECT_EQ(QDir(m_env.path()).entryList(QDir::Files), QStringList{"inna.wdn"});
}

// Answers with the students of the given surnames, or cancels.
class FixedChooser : public TWyborUczniowGrupy
{
public:
    explicit FixedChooser(std::vector<std::string> surnames, bool ok = true) : m_surnames(std::move(surnames)), m_ok(ok) {}

    bool Wybierz(const TWerdana &other, std::vector<const TUczen *> &chosen) override
    {
        offered = int(other.students.size());
        for (const auto &s : other.students)
            for (const std::string &name : m_surnames)
                if (s->pd(PdNazwisko) == name)
                    chosen.push_back(s.get());
        return m_ok;
    }

    int offered = 0;

private:
    std::vector<std::string> m_surnames;
    bool m_ok;
};

TEST_F(TransferTest, TheChooserPicksOrCancels)
{
    MessageRecorder recorder;
    FixedChooser one({"A"});
    EXPECT_EQ(DolaczUczniowZGrupy(m_otherPath, *m_group, &one), 1);
    EXPECT_EQ(one.offered, 3);
    EXPECT_EQ(surnames().back(), "A8");
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Zaimportowano dane jednego ucznia."));

    FixedChooser none({});
    EXPECT_EQ(DolaczUczniowZGrupy(m_otherPath, *m_group, &none), 0);
    EXPECT_EQ(recorder.shown.back().text, QString::fromUtf8("Zaimportowano dane 0 uczniów."));

    const std::size_t shown = recorder.shown.size();
    FixedChooser cancelled({"A", "B"}, false);
    EXPECT_EQ(DolaczUczniowZGrupy(m_otherPath, *m_group, &cancelled), 0);
    EXPECT_EQ(recorder.shown.size(), shown);
    EXPECT_EQ(m_group->students.size(), 3u);
}

TEST_F(TransferTest, UnreadableOrEmptyFilesAddNothing)
{
    WriteWholeFile(m_env.file("uszkodzony.wdn"), m_otherBytes.substr(0, m_otherBytes.size() / 2));
    SaveGroupFile(*NewGroup(), m_env.file("pusta.wdn"));

    struct Case
    {
        QString path;
        const char *message;
        const char *caption;
        MessageKind kind;
    };
    const Case cases[] = {
        {m_env.file("brak.wdn"), "Plik jest uszkodzony lub ma nieprawidłowy format.", "Błąd otwarcia pliku",
            MessageKind::Warning},
        {m_env.file("uszkodzony.wdn"), "Plik jest uszkodzony lub ma nieprawidłowy format.", "Błąd otwarcia pliku",
            MessageKind::Warning},
        {m_env.file("pusta.wdn"), "Grupa nie zawiera danych uczniów.", "Informacja", MessageKind::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        MessageRecorder recorder;
        FixedChooser chooser({"A"});
        EXPECT_EQ(DolaczUczniowZGrupy(c.path, *m_group, &chooser), -1);
        EXPECT_EQ(chooser.offered, 0);
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(recorder.shown[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(recorder.shown[0].kind, c.kind);
        EXPECT_EQ(m_group->students.size(), 2u);
    }
}

// --- scheme export -------------------------------------------------------------------

TEST(SchemeExportName, LastExtensionDroppedButALeadingDotIsPartOfTheName)
{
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
    for (const char *fileName : {"Mój schemat.smt", ".smt"}) {
        SCOPED_TRACE(fileName);
        const QString path = m_env.file(QString::fromUtf8(fileName));
        ASSERT_TRUE(EksportujSchemat(path, m_assessment));
        const auto scheme = LoadSchemeFromBytes(ReadWholeFile(path));
        EXPECT_EQ(FromWin1250(scheme->name), NazwaSchematuDlaPliku(path));
        ASSERT_EQ(scheme->stages.size(), 1u);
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
    ASSERT_TRUE(EksportujSchemat(path, m_assessment));
    const QStringList backups = QDir(m_env.path()).entryList({"schemat *~"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(ReadWholeFile(m_env.path() + "/" + backups[0]), "old");
}

TEST_F(SchemeExportTest, NoScalesOrNoWayToWriteMeansFalse)
{
    MessageRecorder recorder;
    TOcena noScales;
    EXPECT_FALSE(EksportujSchemat(m_env.file("a.smt"), noScales));
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_FALSE(QFile::exists(m_env.file("a.smt")));

    EXPECT_FALSE(EksportujSchemat(m_env.file("brak/b.smt"), m_assessment));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, QString::fromUtf8("Błąd zapisu pliku"));
    EXPECT_TRUE(recorder.shown[0].text.startsWith(QString::fromUtf8("Nie udało się zapisać pliku.")));
    EXPECT_EQ(recorder.shown[0].kind, MessageKind::Warning);
}

} // namespace
