/*
 * Tests how a group's stored scheme file name leads to a scheme. FindGroupScheme is used when a
 * group is opened; FindSchemeForNewAssessment and SchemeNameForNewAssessment are used when an
 * assessment is added. Scheme files are written into a groups folder, the documents folder and a
 * last-used scheme folder inside a temporary environment. Each test then checks which file wins,
 * what file name a dialog would propose, and what goes into the log. The configuration is reset
 * before and after each test so a setting changed by one test cannot reach the next.
 */
#include "group/SchemeSearch.h"

#include "core/Config.h"
#include "core/FileIO.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group_fixture.h"
#include "TempEnv.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace werdana;
using namespace group_fixture;

namespace {

class SchemeSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSupport();
        Cfg() = ConfigVariables();
        // Tests append file names directly to docs, so DocumentsFolder is expected to end with a
        // separator.
        docs = DocumentsFolder();
        QDir().mkpath(env.file("grupy"));
        QDir().mkpath(docs);
    }
    void TearDown() override { Cfg() = ConfigVariables(); }

    // Each scheme's name records where it was written, so a test can tell which file was actually
    // read.
    void writeScheme(const QString &path, const char *name)
    {
        TSchematOceniania scheme;
        scheme.name = w(name);
        scheme.scales.push_back(makeScale(2, "opisowa", {"dobrze"}));
        WriteWholeFile(path, SaveSchemeToBytes(scheme));
    }

    // The group carries only a stored scheme name. The search is made relative to groupPath, which
    // never exists as a file.
    SchemeSearchResult find(const char *storedName)
    {
        TWerdana group;
        group.schemeFileName = w(storedName);
        return FindGroupScheme(group, groupPath());
    }

    QString groupPath() const { return env.file("grupy/klasa.wdn"); }

    // The log is written in Windows-1250, so it is decoded before Polish text is searched for.
    QString logText() const { return FromWin1250(ReadWholeFile(LogFileName())); }

    TempEnv env;
    QString docs;
};

} // namespace

// With the same name in both folders, the file beside the group wins over the documents folder.
TEST_F(SchemeSearch, TheGroupsFolderComesFirst)
{
    writeScheme(env.file("grupy/Mój schemat.smt"), "obok grupy");
    writeScheme(docs + QStringLiteral("Mój schemat.smt"), "w dokumentach");
    const SchemeSearchResult r = find("Mój schemat.smt");
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("obok grupy"));
    EXPECT_EQ(r.path, env.file("grupy/Mój schemat.smt"));
}

// With the default configuration, a scheme found only in documents is used without asking, and the
// use is logged. A name found nowhere logs the failure and proposes its documents path to the
// dialog.
TEST_F(SchemeSearch, DocumentsFolderIsTriedSilentlyOnlyWhenNotAsked)
{
    writeScheme(docs + QStringLiteral("Mój schemat.smt"), "w dokumentach");
    SchemeSearchResult r = find("Mój schemat.smt");
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.path, docs + QStringLiteral("Mój schemat.smt"));
    EXPECT_TRUE(logText().contains(
        QStringLiteral("Przy otwieraniu pliku oceny automatycznie użyto schematu oceniania z pliku ") + r.path));

    r = find("Brak.smt");
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_EQ(r.dialogFileName, docs + QStringLiteral("Brak.smt"));
    EXPECT_TRUE(logText().contains(QStringLiteral("nie powiodła się próba automatycznego użycia schematu oceniania z "
                                                  "pliku ")
        + docs + QStringLiteral("Brak.smt")));

    // With niePytajOSchemat false, nothing is loaded even though the file exists; the dialog is
    // offered the documents path instead.
    Cfg().niePytajOSchemat = false;
    r = find("Mój schemat.smt");
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_EQ(r.dialogFileName, docs + QStringLiteral("Mój schemat.smt"));

    // An empty stored name loads nothing and proposes no file name.
    r = find("");
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_TRUE(r.dialogFileName.isEmpty());
}

// The old default name falls back to its "wersja 2" file only while the old file itself is
// missing. Once that file exists, it is read.
TEST_F(SchemeSearch, TheOldDefaultSchemeIsReplacedByItsSecondVersionWhenMissing)
{
    writeScheme(docs + QStringLiteral("Kształcenie zintegrowane 1-3 wersja 2.smt"), "wersja 2");
    SchemeSearchResult r = find("Kształcenie zintegrowane 1-3.smt");
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("wersja 2"));

    writeScheme(docs + QStringLiteral("Kształcenie zintegrowane 1-3.smt"), "stara");
    r = find("Kształcenie zintegrowane 1-3.smt");
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("stara"));
}

TEST_F(SchemeSearch, AStoredNameCannotLeadOutOfTheSearchedFolders)
{
    QDir().mkpath(env.file("inne"));
    writeScheme(env.file("inne/x.smt"), "gdzie indziej");
    // Forward and back slashes are both stripped, leaving x.smt. The search never reaches inne,
    // and the documents path of x.smt is proposed.
    for (const char *name : {"../inne/x.smt", "..\\inne\\x.smt"}) {
        const SchemeSearchResult r = find(name);
        EXPECT_EQ(r.scheme, nullptr) << name;
        EXPECT_EQ(r.dialogFileName, docs + QStringLiteral("x.smt")) << name;
    }
    // ".." has no file name left after stripping, so nothing is proposed.
    const SchemeSearchResult r = find("..");
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_TRUE(r.dialogFileName.isEmpty());
}

// Files are added in rising priority: documents first, then the last scheme folder, then the
// groups folder. Each new file must take over from the one before it.
TEST_F(SchemeSearch, NewAssessmentTriesTheGroupsFolderTheLastSchemeFolderAndDocuments)
{
    QDir().mkpath(env.file("schematy"));
    Cfg().ostatniKatalogSmt = env.file("schematy");
    TWerdana group;
    group.schemeFileName = w("Mój schemat.smt");

    writeScheme(docs + QStringLiteral("Mój schemat.smt"), "w dokumentach");
    SchemeSearchResult r = FindSchemeForNewAssessment(group, groupPath());
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("w dokumentach"));

    writeScheme(env.file("schematy/Mój schemat.smt"), "ostatni katalog");
    r = FindSchemeForNewAssessment(group, groupPath());
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("ostatni katalog"));

    writeScheme(env.file("grupy/Mój schemat.smt"), "obok grupy");
    r = FindSchemeForNewAssessment(group, groupPath());
    ASSERT_NE(r.scheme, nullptr);
    EXPECT_EQ(r.scheme->name, w("obok grupy"));
    EXPECT_TRUE(logText().contains(
        QStringLiteral("Przy dodawaniu oceny automatycznie użyto schematu oceniania z pliku ") + r.path));

    // A group never saved starts from the newest default scheme.
    r = FindSchemeForNewAssessment(group, QString());
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_EQ(r.dialogFileName, docs + QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt"));
    EXPECT_TRUE(logText().contains(QStringLiteral("Przy dodawaniu oceny nie powiodła się próba automatycznego użycia "
                                                  "schematu oceniania z pliku ")
        + docs + QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt")));

    // Not asked: nothing is read, the dialog proposes the documents folder.
    Cfg().niePytajOSchemat = false;
    r = FindSchemeForNewAssessment(group, groupPath());
    EXPECT_EQ(r.scheme, nullptr);
    EXPECT_EQ(r.dialogFileName, docs + QStringLiteral("Mój schemat.smt"));
}

TEST_F(SchemeSearch, NewAssessmentReplacesTheOldDefaultSchemeOnlyWhenNoFolderHasIt)
{
    TWerdana group;
    group.schemeFileName = w("Kształcenie zintegrowane 1-3.smt");
    // Here only a name is returned. The old default becomes "wersja 2" until a file with the old
    // name exists beside the group, and a stored path is reduced to its last part.
    EXPECT_EQ(SchemeNameForNewAssessment(group, groupPath()),
        QStringLiteral("Kształcenie zintegrowane 1-3 wersja 2.smt"));
    writeScheme(env.file("grupy/Kształcenie zintegrowane 1-3.smt"), "stara");
    EXPECT_EQ(SchemeNameForNewAssessment(group, groupPath()), QStringLiteral("Kształcenie zintegrowane 1-3.smt"));
    group.schemeFileName = w("../inne/x.smt");
    EXPECT_EQ(SchemeNameForNewAssessment(group, groupPath()), QStringLiteral("x.smt"));
}
