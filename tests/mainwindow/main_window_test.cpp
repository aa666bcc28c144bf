/*
 * Tests the main window's file commands end to end: opening the example class, a damaged file, a
 * new group, saving, reopening, the unsaved-changes question, an exception thrown by a command and
 * closing the window. The fixture swaps the file dialog for a hook that records each
 * FileDialogRequest and answers from the dialogAnswers queue, while MessageRecorder records each
 * message shown and answers from its own queue. A test scripts a run by queuing answers first and
 * then triggering actions, so the order of queued answers must match the order in which the
 * program asks.
 */
#include "MainWindowTestSupport.h"

#include "core/Errors.h"
#include "core/TConfig.h"
#include "core/Win1250.h"
#include "group/GroupCommands.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest()
    {
        // Each request is kept for the test to inspect; an empty queue answers with a null
        // QString.
        window.fileCommands().fileDialog = [this](const FileDialogRequest &request) {
            requests.append(request);
            return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        };
    }

    GroupDocument &doc() { return window.document(); }
    MainActions &actions() { return window.actions(); }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Members are built in declaration order and destroyed in reverse, so the environment and the
    // message recorder exist before the window is built and outlive it.
    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
    QList<FileDialogRequest> requests;
    QStringList dialogAnswers;
};

} // namespace

TEST_F(MainWindowTest, StartsWithoutGroupThenOpensTheExampleClass)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Werdana"));
    EXPECT_FALSE(actions().PlikZapisz->isEnabled());
    EXPECT_FALSE(actions().PlikZamknij->isEnabled());
    EXPECT_TRUE(actions().PlikOtworz->isEnabled());
    // The test expects five tabs, with tab 1 captioned "&Świadectwo".
    EXPECT_EQ(window.tabs()->count(), 5);
    EXPECT_EQ(window.tabs()->tabText(1), QStringLiteral("&Świadectwo"));

    ASSERT_TRUE(QFileInfo::exists(ExampleClassPath()));
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    // On failure the texts of all shown messages are printed, joined by "|".
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Werdana - Przykładowa klasa 2b.wdn"));
    EXPECT_TRUE(doc().isOpen());
    EXPECT_FALSE(doc().modified());
    EXPECT_GT(doc().group()->students.size(), 10u);
    EXPECT_NE(doc().currentAssessment(), nullptr);
    EXPECT_TRUE(actions().PlikZapisz->isEnabled());
}

TEST_F(MainWindowTest, DamagedFileIsReportedAndLeavesNoGroup)
{
    const QString bad = e.env.file(QStringLiteral("zepsuta.wdn"));
    writeFile(bad, QByteArray("\xF8\xFF\xFF\xFF garbage", 12));
    EXPECT_FALSE(window.openFile(bad));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Błąd otwarcia pliku"));
    EXPECT_FALSE(doc().isOpen());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Werdana"));

    // A UCZ file with its extension in capitals is read as a group file.
    const QString upper = e.env.file(QStringLiteral("klasa.UCZ"));
    writeFile(upper, QByteArray("UCZ"));
    // FileKindOf treats ".UCZ" as a group file, so these three bytes are read as a group, fail and
    // bring a second message.
    EXPECT_FALSE(window.openFile(upper));
    EXPECT_EQ(messages.shown.size(), 2);

    // The window goes on working.
    EXPECT_TRUE(window.openFile(ExampleClassPath()));
}

// The data typed for a new group are one step to undo, not a change that
// wipes the history it starts.
TEST_F(MainWindowTest, NewGroupsDataAreAStepToUndo)
{
    // This hook takes the place of the group-data dialog: it snapshots the data, renames the group
    // and passes the snapshot to groupDataEdited, so the rename becomes a step on the undo stack.
    window.fileCommands().editGroupData = [this] {
        const GroupData before = TakeGroupData(*doc().group());
        doc().group()->name = "Klasa 1a";
        doc().groupDataEdited(before);
        return true;
    };
    actions().PlikNowy->trigger();
    ASSERT_TRUE(doc().isOpen());
    ASSERT_TRUE(doc().history()->canUndo());
    doc().history()->undo();
    // Undo brings back the name newGroup gave, which shows the edit was recorded after the group
    // was created and not merged into its creation.
    EXPECT_EQ(doc().group()->name, "Nowa grupa");
}

TEST_F(MainWindowTest, NewSaveAndReopen)
{
    // A new group opens the group-data dialog at once; cancelled here.
    QString dialogShown;
    // A zero-time timer queued before the trigger fires inside the modal dialog's own event loop,
    // while trigger() is still blocked in it.
    QTimer::singleShot(0, [&dialogShown] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogShown = QString::fromLatin1(dialog->metaObject()->className());
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
        }
    });
    actions().PlikNowy->trigger();
    EXPECT_EQ(dialogShown, QStringLiteral("werdana::TDaneGrupy"));
    ASSERT_TRUE(doc().isOpen());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Werdana - (bez nazwy)"));
    auto student = AddStudent(*doc().group());
    student->pd(PdNazwisko) = "Nowak";
    student->pd(PdImie) = "Ola";
    doc().addStudent(std::move(student));
    EXPECT_TRUE(doc().modified());

    const QString path = e.env.file(QStringLiteral("Nowa grupa.wdn"));
    // The save dialog is answered with this path, and the next line checks that the dialog
    // proposed the same file name.
    dialogAnswers << path;
    actions().PlikZapisz->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(requests[0].fileName.endsWith(QStringLiteral("Nowa grupa.wdn")));
    EXPECT_FALSE(doc().modified());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Werdana - Nowa grupa.wdn"));
    // The last folder is stored as the saved file's folder with a trailing slash.
    EXPECT_EQ(Cfg().ostatniKatalog, e.env.path() + QLatin1Char('/'));

    actions().PlikZamknij->trigger();
    EXPECT_FALSE(doc().isOpen());
    EXPECT_TRUE(messages.shown.isEmpty());

    dialogAnswers << path;
    actions().PlikOtworz->trigger();
    ASSERT_TRUE(doc().isOpen());
    ASSERT_EQ(doc().group()->students.size(), 1u);
    EXPECT_EQ(doc().group()->students[0]->pd(PdImie), "Ola");
    EXPECT_EQ(requests.last().title, QStringLiteral("Wybierz plik grupy lub plik UCZ"));
}

TEST_F(MainWindowTest, UnsavedChangesQuestion)
{
    const QString saved = e.env.file(QStringLiteral("klasa.wdn"));
    // Each case answers the unsaved-changes question with answer and, when savePath is not null,
    // answers the save dialog with it; "brak" is never created, so that save fails, and with no
    // path queued the dialog answers null.
    const struct
    {
        const char *name;
        MessageResult answer;
        QString savePath;
        bool closed;
        bool modifiedAfter;
    } cases[] = {
        {"yes-saves", MessageResult::Yes, saved, true, false},
        {"yes-save-fails", MessageResult::Yes, e.env.file(QStringLiteral("brak/klasa.wdn")), false, true},
        {"yes-save-cancelled", MessageResult::Yes, QString(), false, true},
        {"no", MessageResult::No, QString(), true, false},
        {"cancel", MessageResult::Cancel, QString(), false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        doc().newGroup("klasa");
        // Marks the new group as changed, so closing has something to ask about.
        doc().groupDataEdited();
        messages.answers = {c.answer};
        if (!c.savePath.isNull())
            dialogAnswers = {c.savePath};
        actions().PlikZamknij->trigger();
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Plik został zmieniony. Czy chcesz zapisać zmiany?"));
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(doc().isOpen(), !c.closed);
        EXPECT_EQ(doc().modified(), c.modifiedAfter);
        dialogAnswers.clear();
        // Closes the group directly so the next case starts from nothing open.
        doc().close();
    }
}

TEST_F(MainWindowTest, OpenAsksAgainAfterNoAndCancelKeepsTheOldGroup)
{
    doc().newGroup("stara");
    doc().groupDataEdited();
    // The test expects the question twice: after No it is asked again, and Cancel then leaves the
    // old group open and still modified.
    messages.answers = {MessageResult::No, MessageResult::Cancel};
    dialogAnswers << ExampleClassPath();
    actions().PlikOtworz->trigger();
    EXPECT_EQ(messages.shown.size(), 2);
    ASSERT_TRUE(doc().isOpen());
    EXPECT_EQ(doc().group()->name, "stara");
    EXPECT_TRUE(doc().modified());
}

TEST_F(MainWindowTest, ExceptionInACommandIsShownLoggedAndLeavesTheGroup)
{
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    const std::size_t students = doc().group()->students.size();
    // The exception leaves a queued slot; the test expects one warning with the ExceptionText and
    // no caption, an unchanged group and a line in the log.
    QTimer::singleShot(0, &window, [] { throw StreamReadError("test: broken command"); });
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, GuardedApplication::ExceptionText());
    EXPECT_TRUE(messages.shown[0].caption.isEmpty());
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    ASSERT_TRUE(doc().isOpen());
    EXPECT_EQ(doc().group()->students.size(), students);
    EXPECT_FALSE(doc().modified());

    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The log is read as Windows-1250 bytes and decoded before searching for the exception's class
    // and message.
    EXPECT_TRUE(FromWin1250(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                    .contains(QStringLiteral("Błąd: EReadError: Stream read error: test: broken command")));
}

TEST_F(MainWindowTest, ClosingWithCancelKeepsTheWindowButStoresTheLayout)
{
    doc().newGroup("klasa");
    doc().groupDataEdited();
    window.show();
    messages.answers = {MessageResult::Cancel};
    // Cancel keeps the window visible and the group open, yet the next lines expect the split
    // already stored under "Podział".
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(doc().isOpen());
    TConfig config(WerdanaProgramKey());
    config.UseUser();
    config.OpenSection(QStringLiteral("Okno główne"));
    EXPECT_EQ(config.ReadInteger(QStringLiteral("Podział"), -1), window.currentLayout().podzial);
    // Answering No lets this close go through, so the window ends the test closed.
    messages.answers = {MessageResult::No};
    EXPECT_TRUE(window.close());
}
