// No two controls a window shows at once answer the same Alt letter: the
// main window with each of its tabs (menu bars included), and every window
// its menus, its student commands and its dialogs' buttons open.

#include "AltLetters.h"
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "group/Group.h"
#include "group/GroupDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/certificate/CertificateTab.h"
#include "mainwindow/grading/TOcenaForm.h"
#include "mainwindow/grading/TWybierzSkaleOcen.h"
#include "mainwindow/students/DeclensionForm.h"
#include "mainwindow/students/StudentCommands.h"
#include "schemes/Scheme.h"
#include "widgets/EditStringDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Commands that leave the program (mail, web page, the log viewer, the
// scheme editor), close the group or reach for a removable medium.
const QStringList NotRun = {"WyslijMailem", "OtworzZDyskietki", "ZapiszNaDyskietke", "EdytorSchematow", "StronaWWW",
    "NapiszDoNas", "ShowLog", "Koniec", "PlikZamknij", "PlikNowy", "PlikOtworz"};

// The commands that open a window: "..." ends their caption, or they show
// one of the program's windows without saying so.
const QStringList OpenWindows = {"OknoKonfiguracji", "PodgladWydruku", "actPoradaDnia", "Pomoc",
    "actDrukujRaportDanychOsobowych", "PobierzAktualizacje", "FormatTekstuSw", "SetGlobalOffset", "ImportUCZ"};

// Walks a menu tree recursively. It skips separators, hidden items and names in NotRun, and
// collects leaf actions whose caption ends with "..." or whose name is in OpenWindows. Submenus
// are entered before the NotRun check, so a submenu is never skipped by name.
void CollectCommands(const QList<QAction *> &items, QList<QAction *> &commands)
{
    for (QAction *item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        if (item->menu()) {
            CollectCommands(item->menu()->actions(), commands);
            continue;
        }
        if (NotRun.contains(item->objectName()))
            continue;
        if (item->text().endsWith(QStringLiteral("...")) || OpenWindows.contains(item->objectName()))
            commands.append(item);
    }
}

// One entry per line in the failure message.
QString Report(const QStringList &shared)
{
    return shared.join(QLatin1Char('\n'));
}

class AltLettersTest : public ::testing::Test
{
protected:
    AltLettersTest()
    {
        // A fixed size, so every run lays the tabs out the same way.
        window.resize(1366, 768);
        ShowActive(window);
    }

    // Opens a copy of the example class in the private folder rather than the file beside the
    // program. It returns false if the copy or the open fails, and makes the first student current
    // so student commands have one to work on.
    bool openExampleClass()
    {
        const QString path = e.env.file(QStringLiteral("klasa.wdn"));
        if (!QFile::copy(ExampleClassPath(), path) || !window.openFile(path))
            return false;
        window.document().setCurrentStudent(window.document().group()->students.front().get());
        return true;
    }

    // The environment is declared first so settings and folders exist before the window is built,
    // and the window is destroyed before them.
    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
};

} // namespace

TEST_F(AltLettersTest, MainWindowWithEveryTabAndPage)
{
    ASSERT_TRUE(openExampleClass());
    const QStringList shared = alt_letters::SharedAltLetters(&window);
    EXPECT_TRUE(shared.isEmpty()) << Report(shared).toStdString();
}

TEST_F(AltLettersTest, EveryWindowTheMenusOpen)
{
    ASSERT_TRUE(openExampleClass());
    QStringList opened;
    QStringList shared;
    // Only enabled commands are triggered. Each one runs through
    // SharedAltLettersOfWindowsOpenedBy, which adds the class name of each window it opens to
    // opened.
    const auto runAll = [&](const QList<QAction *> &menus) {
        QList<QAction *> commands;
        CollectCommands(menus, commands);
        for (QAction *command : commands)
            if (command->isEnabled())
                shared += alt_letters::SharedAltLettersOfWindowsOpenedBy([command] { command->trigger(); }, &opened);
    };
    runAll(window.menuBar()->actions());
    // The certificate tab is made current and events are processed before its own menu bar is
    // read; CollectCommands skips hidden actions.
    window.tabs()->setCurrentIndex(MainWindow::TabSwiadectwo);
    QApplication::processEvents();
    runAll(window.certificateTab().findChild<QMenuBar *>()->actions());
    // These class names must appear in opened, so an empty result cannot come from a walk that
    // opened none of these windows.
    for (const char *expected : {"werdana::TKonfiguracjaForm", "werdana::TDaneGrupy", "werdana::SerialPrintWizard",
             "werdana::TAboutForm", "werdana::TPoradaDnia", "werdana::THelpWindow"})
        EXPECT_TRUE(opened.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(shared.isEmpty()) << Report(shared).toStdString() << "\nwalked: "
                                  << opened.join(QStringLiteral(", ")).toStdString();
}

TEST_F(AltLettersTest, StudentAndAssessmentDialogs)
{
    ASSERT_TRUE(openExampleClass());
    QStringList opened;
    QStringList shared = alt_letters::SharedAltLettersOfWindowsOpenedBy(
        [&] { window.studentCommands().addStudent(); }, &opened);
    shared += alt_letters::SharedAltLettersOfWindowsOpenedBy([&] { window.studentCommands().editStudent(); }, &opened);

    const TUczen &student = *window.document().group()->students.front();
    // These dialogs are built and shown directly here, and their letters are checked under the
    // given name.
    TPrzypadkiForm declension(student, QStringLiteral("Ala"), &window);
    declension.show();
    shared += alt_letters::SharedAltLetters(&declension, QStringLiteral("TPrzypadkiForm"));

    // TOcenaForm takes a list of stages; one stage is enough to build it.
    TList<TEtapKsztal> stages;
    stages.push_back(std::make_unique<TEtapKsztal>(1, "Klasa 1"));
    TOcenaForm assessment(&stages, &window);
    assessment.show();
    shared += alt_letters::SharedAltLetters(&assessment, QStringLiteral("TOcenaForm"));

    TWybierzSkaleOcen scales(*window.document().currentAssessment()->scales, &window);
    scales.show();
    shared += alt_letters::SharedAltLetters(&scales, QStringLiteral("TWybierzSkaleOcen"));

    EXPECT_TRUE(opened.contains(QStringLiteral("werdana::TDaneUczniaWDN")));
    EXPECT_TRUE(shared.isEmpty()) << Report(shared).toStdString();
}

// Pictures of the tabs whose captions changed letters, for a person to look
// at; made only when WERDANA_SHOT_DIR names a folder.
TEST_F(AltLettersTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("WERDANA_SHOT_DIR");
    // Without the variable the test is skipped instead of failing.
    if (folder.isEmpty())
        GTEST_SKIP() << "WERDANA_SHOT_DIR not set";
    ASSERT_TRUE(openExampleClass());
    const std::pair<MainWindow::Tab, const char *> tabs[] = {{MainWindow::TabOceny, "oceny"},
        {MainWindow::TabArkusz, "arkusz"}, {MainWindow::TabZestawienie, "zestawienie"}};
    for (const auto &[tab, name] : tabs) {
        window.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        window.grab().save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
    }
    // The extra picture is taken only if a button with this object name exists.
    if (auto *place = window.findChild<QAbstractButton *>(QStringLiteral("PokazMiejsce"))) {
        place->click();
        QApplication::processEvents();
        window.grab().save(folder + QStringLiteral("/zestawienie_miejsce.png"));
    }
}
