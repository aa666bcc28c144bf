/*
 * Exercises the update module built beside the test programs, from where it is searched for
 * through to the dialog and the quiet check it exports. The loader tests feed it missing, damaged
 * and foreign libraries and call the exported entry point with wrong interface versions. The two
 * running tests stand up a local HTTP server serving a list signed with a test key. They then
 * check what the module asks the server and what it reports back through the program's message
 * boxes or a callback.
 */
#include "AuxiliaryTestApp.h"
#include "LocalHttpServer.h"
#include "MessageRecorder.h"
#include "TestFiles.h"
#include "TestSigningKey.h"
#include "TestUpdatePackage.h"

#include "auxiliary/UpdateModule.h"

#include <QApplication>
#include <QLibrary>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

using namespace werdana;

namespace {

// The module of this build, beside the test programs.
QString BuiltModule()
{
    // The build places the module file in the same folder as the test executable.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(UpdateModuleFileName);
}

} // namespace

TEST(UpdateModule, IsLookedForBesideTheProgramThenInItsModulesFolder)
{
    // The second candidate is the lib/werdana/modules folder beside the program's bin folder. A
    // folder given without a trailing slash is still joined with one.
    EXPECT_EQ(UpdateModulePaths(QStringLiteral("/usr/bin/")),
        QStringList({QStringLiteral("/usr/bin/werdana-update.so"),
            QStringLiteral("/usr/lib/werdana/modules/werdana-update.so")}));
    EXPECT_EQ(UpdateModulePaths(QStringLiteral("/home/ala/werdana/build/bin")).first(),
        QStringLiteral("/home/ala/werdana/build/bin/werdana-update.so"));
}

// A missing file, a damaged one or a library that is not the module load
// nothing and never crash; the first existing path is the one tried.
TEST(UpdateModule, MissingDamagedOrForeignFilesLoadNothing)
{
    AuxiliaryTestApp();
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("werdana-update.so"));
    WriteTestFile(damaged, QByteArray("\x7f" "ELF to nie jest moduł"));
    const QString foreign = QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1");

    EXPECT_EQ(LoadUpdateModuleFrom({dir.filePath(QStringLiteral("brak.so"))}), nullptr);
    EXPECT_EQ(LoadUpdateModuleFrom({damaged}), nullptr);
    if (QFile::exists(foreign))
        EXPECT_EQ(LoadUpdateModuleFrom({foreign}), nullptr);
    const QString built = BuiltModule();
    // The damaged file exists, so it is the only path tried, and the valid module after it is
    // never reached.
    EXPECT_EQ(LoadUpdateModuleFrom({damaged, built}), nullptr);
    // A path that does not exist is skipped, so the built module is loaded.
    EXPECT_NE(LoadUpdateModuleFrom({dir.filePath(QStringLiteral("brak.so")), built}), nullptr);

    // The module answers only to its own build's interface version.
    QLibrary library(built);
    const auto entry = reinterpret_cast<UpdateModuleEntry>(library.resolve(UpdateModuleEntryName));
    ASSERT_NE(entry, nullptr);
    const UpdateHost host {};
    EXPECT_EQ(entry("1", &host), nullptr);
    EXPECT_EQ(entry(nullptr, &host), nullptr);
    // The interface version string is 64 characters long, and any other string, or none, gets no
    // API.
    EXPECT_EQ(std::strlen(UpdateModuleVersion), 64u);
}

// The built module's dialog runs over the program: its message boxes are
// the program's (here the recorder), its check asks the server.
TEST(UpdateModule, TheDialogSpeaksThroughTheProgramsMessages)
{
    QApplication &app = AuxiliaryTestApp();
    const UpdateModuleApi *module = LoadUpdateModuleFrom({BuiltModule()});
    ASSERT_NE(module, nullptr);
    LocalHttpServer server;
    const TestSigningKey maker;
    // The list offers only 2.0.0, which is older than the running 2.1.0, so the dialog finds
    // nothing to offer.
    const QByteArray list = "2.0.0=" + TestListValue("stara.deb", "2.0.0.1", "pakiet") + '\n';
    server.serve("/Werdana/4/update.ini", {200, "OK", list});
    server.serve("/Werdana/4/update.ini.sig", {200, "OK", maker.signList(list)});
    MessageRecorder messages;
    QTemporaryDir downloads;
    // The server entry is the host, the path and plainHttp set to true, because the local server
    // speaks plain HTTP. The downloads folder is given with a trailing slash.
    const UpdateSessionSettings settings {{{server.host(), QStringLiteral("/Werdana/4/"), true}, {maker.publicKey()}},
        QStringLiteral("2.1.0.17"), downloads.path() + QLatin1Char('/')};

    bool clicked = false;
    // A zero-delay timer fires only once the modal dialog's own event loop is running, so the
    // dialog exists when it is looked for.
    QTimer::singleShot(0, &app, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("Pobierz"));
        ASSERT_NE(download, nullptr);
        QTest::mouseClick(download, Qt::LeftButton);
        clicked = true;
        dialog->close();
    });
    EXPECT_EQ(module->runDialog(settings, nullptr), 0);
    EXPECT_TRUE(clicked);
    // Exactly two requests are expected: the list and its signature. No installer is requested
    // because nothing was offered.
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[0].path, "/Werdana/4/update.ini");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Nie ma dostępnych aktualizacji dla tej wersji programu."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
}

// The quiet check through the module tells the program only of a newer package.
TEST(UpdateModule, TheQuietCheckTellsOfANewerPackage)
{
    AuxiliaryTestApp();
    const UpdateModuleApi *module = LoadUpdateModuleFrom({BuiltModule()});
    ASSERT_NE(module, nullptr);
    LocalHttpServer server;
    const TestSigningKey maker;
    // 2.2.0 is newer than the running 2.1.0, so the callback should fire.
    const QByteArray list = "2.2.0=" + TestListValue("nowa.deb", "2.2.0.1", "pakiet") + '\n';
    server.serve("/Werdana/4/update.ini", {200, "OK", list});
    server.serve("/Werdana/4/update.ini.sig", {200, "OK", maker.signList(list)});
    QObject owner;
    int found = 0;
    module->startQuietCheck({{server.host(), QStringLiteral("/Werdana/4/"), true}, {maker.publicKey()}},
        QStringLiteral("2.1.0.17"), &owner, [&found] { ++found; });
    // qWaitFor runs the event loop for up to ten seconds while the asynchronous check completes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return found > 0; }, 10000));
    // The callback fires once per check, not once per request.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(server.requests.size(), 2);
}
