// werdana's start as main() runs it: the splash over the starting program,
// the main window with the file given, the program ending when the window
// closes, and the settings saved at the end.

#include "LocalHttpServer.h"
#include "MainWindowTestSupport.h"
#include "MessageRecorder.h"
#include "TestSigningKey.h"
#include "TestUpdatePackage.h"

#include "auxiliary/SplashScreen.h"
#include "auxiliary/UpdateModule.h"
#include "group/GroupDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

using namespace werdana;

TEST(ProgramStart, SplashThenTheWindowWithTheFileThenTheSettingsSaved)
{
    MainWindowEnv e;
    const QString example = ExampleClassPath();
    const QString folder = e.env.file(QStringLiteral("schematy"));
    bool splashShown = false;
    bool maximised = false;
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
        // The splash is up while the window is made; whether it is still up
        // once the window shows depends on how long the start took.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<TSplashScreen *>(widget) && widget->isVisible())
                splashShown = true;
        // Twice posted: after the window's own first-shown work.
        QTimer::singleShot(0, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                opened = window.document().path();
                maximised = window.isMaximized();
                Cfg().ostatniKatalogSmt = folder;
                window.close();
            });
        });
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(splashShown);
    EXPECT_EQ(opened, example);
    EXPECT_TRUE(maximised) << "a first start opens maximised";
    Cfg() = ConfigVariables();
    LoadAll();
    EXPECT_EQ(Cfg().ostatniKatalogSmt, folder);
}

namespace {

struct StartCheckCase
{
    const char *name;
    bool autoUpdate;
    bool serverSet;
    int requests;
};

class StartUpdateCheck : public ::testing::TestWithParam<StartCheckCase>
{
};

} // namespace

// The quiet check at start asks the server only with "Auto update" on and a
// server set (without one the update module is not even loaded), and a newer
// version shows in a box and in the status bar, where a menu's hint does not
// erase it.
TEST_P(StartUpdateCheck, AsksOnlyWhenAllowed)
{
    const StartCheckCase &c = GetParam();
    MainWindowEnv e;
    // The program's start sets up its own message boxes: the recorder goes
    // in once the window is made, so that it answers instead of them.
    std::optional<MessageRecorder> recorder;
    LocalHttpServer server;
    const TestSigningKey maker;
    const QByteArray newer = FileVersion().section(QLatin1Char('.'), 0, 2).toLatin1() + ".99999";
    const QByteArray list =
        FileVersion().section(QLatin1Char('.'), 0, 2).toLatin1() + '=' + TestListValue("w.deb", newer, "pakiet") + '\n';
    server.serve("/Werdana/4/update.ini", {200, "OK", list});
    server.serve("/Werdana/4/update.ini.sig", {200, "OK", maker.signList(list)});
    const UpdateSite savedSite = ProgramUpdateSite();
    const int moduleRequests = UpdateModuleRequests();
    QString statusText;
    bool ended = true;
    QTimer::singleShot(20000, qApp, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    RunWerdana(static_cast<GuardedApplication &>(TestApp()), nullptr, QString(), [&](MainWindow &window) {
        recorder.emplace();
        Cfg().pierwszaKonfiguracja = false;
        Cfg().poradaDnia = false;
        Cfg().autoUpdate = c.autoUpdate;
        ProgramUpdateSite() = c.serverSet
            ? UpdateSite {{server.host(), QStringLiteral("/Werdana/4/"), true}, {maker.publicKey()}}
            : UpdateSite {};
        // Closes once the found update was told, or, when nothing is to be
        // asked, once the first-shown work is over.
        auto *poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, &window, [&, poll] {
            if (c.requests == 0 || !recorder->shown.isEmpty()) {
                poll->stop();
                window.statusBar()->showMessage(QStringLiteral("Podpowiedź menu"));
                window.statusBar()->clearMessage();
                for (const QLabel *label : window.statusBar()->findChildren<QLabel *>())
                    if (label->isVisible() && !label->text().isEmpty())
                        statusText = label->text();
                window.close();
            }
        });
        QTimer::singleShot(0, &window, [poll] { QTimer::singleShot(0, poll, [poll] { poll->start(5); }); });
    });
    ProgramUpdateSite() = savedSite;

    EXPECT_TRUE(ended);
    ASSERT_TRUE(recorder);
    EXPECT_EQ(server.requests.size(), c.requests);
    if (c.requests > 0) {
        ASSERT_EQ(recorder->shown.size(), 1);
        EXPECT_EQ(recorder->shown[0].text, UpdateFoundText());
        EXPECT_EQ(recorder->shown[0].caption, QStringLiteral("Informacja"));
        EXPECT_EQ(statusText, UpdateFoundText());
    } else {
        EXPECT_TRUE(recorder->shown.isEmpty());
        EXPECT_EQ(UpdateModuleRequests(), moduleRequests);
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramStart, StartUpdateCheck,
    ::testing::Values(StartCheckCase {"AutoUpdateOn", true, true, 2}, StartCheckCase {"AutoUpdateOff", false, true, 0},
        StartCheckCase {"NoServerSet", true, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });
