/*
 * Tests two command sets of the main window on a group document adopted from richGroup():
 * CertificateFillCommands, which fills a student's certificate fields from the assessment elements
 * linked to them, and AssessmentCommands, which adds, edits and removes assessments. Each fixture
 * replaces the commands' dialogs with lambdas that count their calls and return preset answers.
 * MessageRecorder answers and records the message boxes, so nothing waits for a user. The commands
 * act on the document's current assessment and student, so each test sets these first and then
 * checks the document's modified flag.
 */
#include "MainWindowTestSupport.h"
#include "group_fixture.h"

#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include "core/FileIO.h"
#include "core/Support.h"
#include "group/CertificateValues.h"
#include "mainwindow/grading/AssessmentCommands.h"
#include "mainwindow/certificate/CertificateFillCommands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QWidget>

using namespace werdana;
using namespace group_fixture;

namespace {

class FillCommandsTest : public ::testing::Test
{
protected:
    // The link dialog stub counts every call in linkDialogs. When linkAnswer is false it cancels.
    // Otherwise it links the first element to obow_edukacyjne and leaves every other element with
    // an empty key.
    FillCommandsTest()
    {
        doc.adopt(richGroup(), QString());
        commands.editLinks = [this](const TList<TOcenaElementSch> &elements, std::vector<std::string> &links) {
            ++linkDialogs;
            if (!linkAnswer)
                return false;
            // One key per element, all empty, so a shorter or stale vector from the caller never
            // survives into the result.
            links.assign(elements.size(), std::string());
            links[0] = "obow_edukacyjne";
            return true;
        };
    }
    QString stored(const char *key) const
    {
        const TUczenWypDok *data = StudentCertificateData(*zosia(), assessment()->Numer);
        return data ? FromWin1250(GetValue(data->values, key)) : QStringLiteral("<none>");
    }
    TOcena *assessment() const { return doc.group()->assessments[0].get(); }
    TUczen *zosia() const { return doc.group()->students[0].get(); }

    // Members are built in declaration order: the environment and recorder first, then window and
    // doc. Only after those does commands, whose initialiser takes doc and &window, get built.
    // Moving commands above them would hand it unbuilt objects.
    MainWindowEnv app;
    MessageRecorder messages;
    QWidget window;
    GroupDocument doc;
    CertificateFillCommands commands{doc, &window};
    int linkDialogs = 0;
    bool linkAnswer = true;
};

} // namespace

// Linking needs only a current assessment; filling also needs a current student. Closing the
// document disables both actions.
TEST_F(FillCommandsTest, EnabledByTheSelection)
{
    EXPECT_EQ(commands.wypelnijPola()->objectName(), QStringLiteral("WypelnijPola"));
    EXPECT_EQ(commands.wypelnijPola()->text(), QStringLiteral("&Wypełnij pola Werdana"));
    EXPECT_EQ(commands.powiazPolaZEle()->text(), QStringLiteral("&Powiąż pola Werdana z elementami schematu"));
    doc.setCurrentAssessment(nullptr);
    EXPECT_FALSE(commands.wypelnijPola()->isEnabled());
    EXPECT_FALSE(commands.powiazPolaZEle()->isEnabled());
    doc.setCurrentAssessment(assessment());
    EXPECT_FALSE(commands.wypelnijPola()->isEnabled()) << "no student";
    EXPECT_TRUE(commands.powiazPolaZEle()->isEnabled());
    doc.setCurrentStudent(zosia());
    EXPECT_TRUE(commands.wypelnijPola()->isEnabled());
    doc.close();
    EXPECT_FALSE(commands.wypelnijPola()->isEnabled() || commands.powiazPolaZEle()->isEnabled());
}

// Answering No refuses the fill before anything is written, so the document stays unmodified.
// richGroup's first assessment already has linked elements, so the link dialog is skipped.
// Answering Yes then writes the linked elements' text into obow_edukacyjne. It also empties
// zachowanie, which no element feeds, and emits fieldsFilled exactly once.
TEST_F(FillCommandsTest, FillingAsksFirstAndStoresTheFields)
{
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    QSignalSpy filled(&commands, &CertificateFillCommands::fieldsFilled);
    messages.answers = {MessageResult::No};
    EXPECT_FALSE(commands.fillFields());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Czy na pewno zastąpić obecną treść pól Werdana?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_EQ(linkDialogs, 0) << "the assessment has links";
    EXPECT_FALSE(doc.modified());

    messages.answers = {MessageResult::Yes};
    EXPECT_TRUE(commands.fillFields());
    EXPECT_EQ(stored("obow_edukacyjne"), QStringLiteral("Uczennica liczy. Czyta płynnie. "));
    EXPECT_EQ(stored("zachowanie"), QString()) << "a field without linked elements is cleared";
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(filled.count(), 1);
}

// Clearing every element's section removes all links, so filling must open the link dialog before
// it asks about overwriting.
TEST_F(FillCommandsTest, WithoutLinksTheLinkDialogComesFirst)
{
    for (auto &element : assessment()->elements)
        element->section.clear();
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    linkAnswer = false;
    EXPECT_FALSE(commands.fillFields());
    EXPECT_EQ(linkDialogs, 1);
    EXPECT_TRUE(messages.shown.isEmpty()) << "cancelled links stop before the question";
    EXPECT_FALSE(doc.modified());

    linkAnswer = true;
    messages.answers = {MessageResult::No};
    EXPECT_FALSE(commands.fillFields());
    // The links confirmed in the dialog are written to the assessment before the overwrite
    // question, so refusing the question still leaves the document modified.
    EXPECT_TRUE(doc.modified()) << "confirmed links are kept even when the filling is refused";
    EXPECT_EQ(assessment()->elements[0]->section, "obow_edukacyjne");

    // No element to link: nothing is shown and nothing asked.
    doc.setCurrentAssessment(doc.addAssessment(std::make_unique<TSchematOceniania>(), "s.smt", "pusta", 1, "I"));
    linkDialogs = 0;
    messages.shown.clear();
    EXPECT_FALSE(commands.fillFields());
    EXPECT_FALSE(commands.linkFields());
    EXPECT_EQ(linkDialogs, 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Adding tick 9 to the first element's first assignment puts a tick outside that element. The fill
// then aborts with the general exception message, and nothing is stored or marked modified, so a
// failed fill leaves no partial result.
TEST_F(FillCommandsTest, ATickOutsideItsElementStopsTheFillWithTheGeneralMessage)
{
    assessment()->elements[0]->assignments[0]->ticks.push_back(9);
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    messages.answers = {MessageResult::Yes};
    EXPECT_FALSE(commands.fillFields());
    EXPECT_EQ(messages.texts().last(),
        QStringLiteral("W programie wystąpiła sytuacja wyjątkowa.\r\nAby zobaczyć więcej szczegółów, otwórz dziennik "
                       "błędów."));
    EXPECT_EQ(stored("obow_edukacyjne"), QStringLiteral("<none>")) << "nothing was stored";
    EXPECT_FALSE(doc.modified());
}

namespace {

class AssessmentCommandsTest : public ::testing::Test
{
protected:
    // The documents folder is created first so that writeScheme can put a scheme under its default
    // name there. chooseSchemeFile records the path it was offered and returns chosenFile, where
    // an empty string means the dialog was cancelled. describeNewAssessment records how many
    // stages it was offered and always picks the last one. For stages 1 "klasa I" and 2 "klasa II"
    // it picks number 2 and name "klasa II", which gives the display name "Ocena próbna (klasa
    // II)".
    AssessmentCommandsTest()
    {
        QDir().mkpath(DocumentsFolder());
        doc.adopt(richGroup(), QString());
        commands.chooseSchemeFile = [this](const QString &proposed) {
            proposedFiles << proposed;
            return chosenFile;
        };
        commands.describeNewAssessment = [this](const TList<TEtapKsztal> &stages, AssessmentCommands::NewAssessment &a) {
            offeredStages = int(stages.size());
            if (!describeAnswer)
                return false;
            a = {QStringLiteral("Ocena próbna"), stages.back()->Numer, FromWin1250(stages.back()->name)};
            return true;
        };
    }

    // Writes a loadable scheme with one scale and one top-level element. withStages=false leaves
    // out the stages, to exercise the scheme that is rejected for having no stage.
    void writeScheme(const QString &path, bool withStages = true)
    {
        TSchematOceniania scheme;
        scheme.name = w("Schemat testowy");
        if (withStages) {
            scheme.stages.push_back(std::make_unique<TEtapKsztal>(1, w("klasa I")));
            scheme.stages.push_back(std::make_unique<TEtapKsztal>(2, w("klasa II")));
        }
        scheme.scales.push_back(makeScale(3, "opisowa", {"dobrze"}));
        auto element = std::make_unique<TElementSch>();
        element->Numer = 1;
        element->name = w("Kompetencje edukacji");
        scheme.elements.push_back(std::move(element));
        WriteWholeFile(path, SaveSchemeToBytes(scheme));
    }

    MainWindowEnv app;
    // A reference into app, declared after it so that it binds to an already built member.
    TempEnv &env = app.env;
    MessageRecorder messages;
    QWidget window;
    GroupDocument doc;
    AssessmentCommands commands{doc, &window};
    QStringList proposedFiles;
    QString chosenFile;
    bool describeAnswer = true;
    int offeredStages = 0;
};

} // namespace

// With niePytajOSchemat set and the scheme present in the documents folder under its default name,
// the command loads it without a file dialog. It gives the new element the default link
// obow_edukacyjne, makes the new assessment current, and stores only the bare file name in the
// group.
TEST_F(AssessmentCommandsTest, AddingFindsTheSchemeSilentlyAndMakesTheAssessmentCurrent)
{
    Cfg().niePytajOSchemat = true;
    writeScheme(DocumentsFolder() + QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt"));
    ASSERT_TRUE(commands.addAssessment());
    EXPECT_TRUE(proposedFiles.isEmpty()) << "no file dialog";
    EXPECT_EQ(offeredStages, 2);
    TOcena *added = doc.group()->assessments.back().get();
    EXPECT_EQ(doc.currentAssessment(), added);
    EXPECT_EQ(added->displayName(), QStringLiteral("Ocena próbna (klasa II)"));
    EXPECT_EQ(added->stage, 2);
    EXPECT_EQ(added->elements.front()->section, "obow_edukacyjne") << "the default link";
    EXPECT_EQ(doc.group()->schemeFileName, w("Kształcenie zintegrowane 1-3 wersja 3.smt"));
    EXPECT_TRUE(doc.modified());
}

// With niePytajOSchemat cleared, the file dialog is offered the default path in the documents
// folder. Cancelling that dialog, or the description dialog, adds nothing. The folder of the
// chosen file is still remembered, with a trailing slash, as soon as a file is picked.
TEST_F(AssessmentCommandsTest, AskedForTheSchemeFileWhenNotFoundOrNotToLook)
{
    Cfg().niePytajOSchemat = false;
    const QString elsewhere = env.file(QStringLiteral("mój.smt"));
    writeScheme(elsewhere);
    chosenFile.clear();
    EXPECT_FALSE(commands.addAssessment()) << "cancelled";
    ASSERT_EQ(proposedFiles.size(), 1);
    EXPECT_EQ(proposedFiles[0], DocumentsFolder() + QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt"));

    chosenFile = elsewhere;
    describeAnswer = false;
    EXPECT_FALSE(commands.addAssessment());
    EXPECT_EQ(doc.group()->assessments.size(), 2u) << "the dialog was cancelled";
    EXPECT_EQ(Cfg().ostatniKatalogSmt, env.path() + QLatin1Char('/'));

    describeAnswer = true;
    ASSERT_TRUE(commands.addAssessment());
    EXPECT_EQ(doc.group()->schemeFileName, w("mój.smt"));

    // A damaged file is refused with the usual message.
    WriteWholeFile(elsewhere, "nonsens");
    messages.shown.clear();
    EXPECT_FALSE(commands.addAssessment());
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."));

    // A scheme without stages could never be confirmed: said at once.
    writeScheme(elsewhere, false);
    messages.shown.clear();
    EXPECT_FALSE(commands.addAssessment());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("nie określa żadnego etapu kształcenia")));
}

// Editing goes through the replaceable dialog and renames the assessment while keeping its stage.
// Removal asks first, with No as the default button. Removing the current assessment also clears
// the current selection.
TEST_F(AssessmentCommandsTest, EditingAndDeletingAsk)
{
    TOcena *first = doc.group()->assessments[0].get();
    commands.editAssessmentDialog = [](TOcena &a) {
        a.name = w("Zmieniona");
        return true;
    };
    EXPECT_TRUE(commands.editAssessment(first));
    EXPECT_EQ(first->displayName(), QStringLiteral("Zmieniona (klasa II)"));

    messages.answers = {MessageResult::No};
    EXPECT_FALSE(commands.removeAssessment(first));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Czy na pewno usunąć ocenę \"Zmieniona\" ?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_EQ(doc.group()->assessments.size(), 2u);
    messages.answers = {MessageResult::Yes};
    doc.setCurrentAssessment(first);
    EXPECT_TRUE(commands.removeAssessment(first));
    EXPECT_EQ(doc.group()->assessments.size(), 1u);
    EXPECT_EQ(doc.currentAssessment(), nullptr);
}
