/*
 * Tests the main window's list of recent files. Opening groups puts the latest first, with "&N "
 * accelerator captions and the bare path as status tip. Opening a file again moves its entry to
 * the top instead of adding a second one. The list outlives the window, drops a file deleted in
 * between, and opens a file when an entry is triggered. A second test checks that a file opened
 * from a folder the fake mount table reports as a medium is not remembered.
 */
#include "FakeMounts.h"
#include "MainWindowTestSupport.h"

#include "group/GroupDocument.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace werdana;

namespace {

// Writes a new group named "g" so that openFile has a real file. A failed save marks the test
// failed through EXPECT, yet the path is still returned.
QString saveGroup(const QString &path)
{
    GroupDocument doc;
    doc.newGroup("g");
    EXPECT_TRUE(doc.saveAs(path));
    return path;
}

// Hidden actions are skipped, so the result holds only the entries the menu shows; an empty list
// means nothing is remembered.
QStringList visibleCaptions(const MainWindow &window)
{
    QStringList captions;
    for (QAction *action : window.recentFileActions())
        if (action->isVisible())
            captions.append(action->text());
    return captions;
}

} // namespace

TEST(RecentFilesMenu, OpenedGroupsComeFirstAndSurviveARestart)
{
    MainWindowEnv e;
    MessageRecorder messages;
    const QString a = saveGroup(e.env.file(QStringLiteral("a.wdn")));
    const QString b = saveGroup(e.env.file(QStringLiteral("b.wdn")));
    const QString gone = saveGroup(e.env.file(QStringLiteral("gone.wdn")));
    {
        MainWindow window;
        EXPECT_TRUE(visibleCaptions(window).isEmpty());
        ASSERT_TRUE(window.openFile(gone));
        ASSERT_TRUE(window.openFile(a));
        ASSERT_TRUE(window.openFile(b));
        // Opening a again after b moves it to the top rather than adding it twice, so four opens
        // give three captions in the order a, b, gone.
        ASSERT_TRUE(window.openFile(a));
        EXPECT_EQ(visibleCaptions(window),
            QStringList({QStringLiteral("&1 ") + a, QStringLiteral("&2 ") + b, QStringLiteral("&3 ") + gone}));
        EXPECT_EQ(window.recentFileActions()[0]->statusTip(), a);
        // The block ends this window's life before the second one is made, so the second window
        // can only get the list from what the first left behind.
        window.close();
    }
    // gone is deleted before the new window starts, and the expected list lacks it, so an entry
    // whose file is missing is dropped.
    QFile::remove(gone);
    MainWindow again;
    EXPECT_EQ(visibleCaptions(again), QStringList({QStringLiteral("&1 ") + a, QStringLiteral("&2 ") + b}));

    // Running an entry opens its file.
    again.recentFileActions()[1]->trigger();
    // Entry index 1 is b, the second caption, so triggering it must leave b as the document's
    // path.
    EXPECT_EQ(again.document().path(), b);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(RecentFilesMenu, FilesOnRemovableMediaAreNotRemembered)
{
    MainWindowEnv e;
    const QString stick = e.env.file(QStringLiteral("pendrive"));
    QDir().mkpath(stick);
    const QString onStick = saveGroup(stick + QStringLiteral("/klasa.wdn"));
    // While mounts lives, the folder is reported as a mounted medium; the open must succeed and
    // still leave the list empty.
    FakeMounts mounts(stick, true);
    MainWindow window;
    ASSERT_TRUE(window.openFile(onStick));
    EXPECT_TRUE(visibleCaptions(window).isEmpty());
}
