// werdana's start as main() runs it: the splash over the starting program,
// the main window with the file given, the program ending when the window
// closes, and the settings saved at the end.

#include "MainWindowTestSupport.h"

#include "auxiliary/SplashScreen.h"
#include "group/GroupDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace werdana;

TEST(ProgramStart, SplashThenTheWindowWithTheFileThenTheSettingsSaved)
{
    MainWindowEnv e;
    const QString example = ExampleClassPath();
    const QString folder = e.env.file(QStringLiteral("schematy"));
    bool splashShown = false;
    QString opened;

    // Closing the main window ends the program, even while the splash is
    // still up; the test never waits forever.
    bool ended = true;
    QTimer::singleShot(20000, qApp, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    auto &app = static_cast<GuardedApplication &>(TestApp());
    const int result = RunWerdana(app, nullptr, example, [&](MainWindow &window) {
        Cfg().pierwszaKonfiguracja = false;
        Cfg().poradaDnia = false;
        // Twice posted: after the window's own first-shown work.
        QTimer::singleShot(0, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                for (QWidget *widget : QApplication::topLevelWidgets())
                    if (qobject_cast<TSplashScreen *>(widget) && widget->isVisible())
                        splashShown = true;
                opened = window.document().path();
                Cfg().ostatniKatalogSmt = folder;
                window.close();
            });
        });
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(splashShown);
    EXPECT_EQ(opened, example);
    Cfg() = ConfigVariables();
    LoadAll();
    EXPECT_EQ(Cfg().ostatniKatalogSmt, folder);
}
