/*
 * Tests the main window's two medium commands against a fake mount table and a scripted file
 * dialog. Without a mounted medium, both commands only show a message and never open the dialog.
 * Saving to the medium writes a copy there, while the document keeps its own path, modified flag
 * and title, and a second save leaves no backup beside the file. Opening from the medium copies
 * the file into the documents folder and opens that copy; a damaged file's copy is removed again
 * after the failed open.
 */
#include "FakeMounts.h"
#include "MainWindowTestSupport.h"

#include "group/GroupDocument.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class RemovableMediumTest : public ::testing::Test
{
protected:
    RemovableMediumTest()
    {
        QDir().mkpath(medium);
        // Each request is recorded and answered with the next queued path, or with an empty string
        // once the queue is empty.
        window.fileCommands().fileDialog = [this](const FileDialogRequest &request) {
            requests.append(request);
            return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        };
    }

    GroupDocument &doc() { return window.document(); }

    // Members are made in declaration order, so e must come before medium, which is built from
    // e.env. The constructor body then runs with every member in place.
    MainWindowEnv e;
    QString medium = e.env.file(QStringLiteral("pendrive"));
    MessageRecorder messages;
    MainWindow window;
    QList<FileDialogRequest> requests;
    QStringList dialogAnswers;
};

} // namespace

TEST_F(RemovableMediumTest, WithoutMediumTheCommandsSaySoAndDoNothing)
{
    FakeMounts mounts(medium, false);
    doc().newGroup("klasa");
    window.actions().ZapiszNaDyskietke->trigger();
    window.actions().OtworzZDyskietki->trigger();
    EXPECT_TRUE(requests.isEmpty());
    // One message per command, no dialog request at all, and the new group is still open
    // afterwards.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Nie znaleziono podłączonego nośnika")));
    EXPECT_TRUE(doc().isOpen());
}

TEST_F(RemovableMediumTest, SaveToMediumKeepsPathAndModifiedAndMakesNoBackup)
{
    FakeMounts mounts(medium, true);
    doc().newGroup("klasa");
    const QString home = e.env.file(QStringLiteral("klasa.wdn"));
    ASSERT_TRUE(doc().saveAs(home));
    // Marks the document modified after the save, so the checks below can see the flag survive the
    // save to the medium.
    doc().groupDataEdited();
    const QString caption = window.windowTitle();

    const QString onMedium = QDir(medium).filePath(QStringLiteral("klasa.wdn"));
    // Two answers, one for each save to the medium below.
    dialogAnswers << onMedium << onMedium;
    window.actions().ZapiszNaDyskietke->trigger();
    ASSERT_EQ(requests.size(), 1);
    // The dialog starts in the medium's canonical path with a trailing slash.
    EXPECT_EQ(requests[0].folder, QDir(medium).canonicalPath() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(onMedium));
    EXPECT_EQ(doc().path(), home);
    EXPECT_TRUE(doc().modified());
    EXPECT_EQ(window.windowTitle(), caption);

    // A second save there replaces the file without setting a backup aside.
    window.actions().ZapiszNaDyskietke->trigger();
    // A single file after the second save: the first one was replaced, and nothing else was set
    // aside.
    EXPECT_EQ(QDir(medium).entryList(QDir::Files).size(), 1);
}

TEST_F(RemovableMediumTest, CopyFromMediumOpensTheCopyInDocuments)
{
    FakeMounts mounts(medium, true);
    GroupDocument source;
    source.newGroup("z pendrive");
    const QString onMedium = QDir(medium).filePath(QStringLiteral("klasa 3a.wdn"));
    ASSERT_TRUE(source.saveAs(onMedium));

    dialogAnswers << onMedium;
    window.actions().OtworzZDyskietki->trigger();
    // DocumentsFolder() is joined to the name with no separator added, so it must end with one.
    const QString copy = DocumentsFolder() + QStringLiteral("klasa 3a.wdn");
    ASSERT_TRUE(doc().isOpen());
    EXPECT_EQ(doc().path(), copy);
    EXPECT_EQ(doc().group()->name, "z pendrive");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Utworzono kopię pliku z dyskietki:\r\n") + copy));

    // A damaged file on the medium is copied, fails to open and its copy goes.
    const QString damaged = QDir(medium).filePath(QStringLiteral("zla.wdn"));
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("nie grupa");
    bad.close();
    // Cleared so the count below covers only the damaged file's attempt.
    messages.shown.clear();
    dialogAnswers << damaged;
    window.actions().OtworzZDyskietki->trigger();
    // After the failed open, no group is open, and the copy made in the documents folder is gone.
    EXPECT_FALSE(doc().isOpen());
    EXPECT_FALSE(QFileInfo::exists(DocumentsFolder() + QStringLiteral("zla.wdn")));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."));
}
