// The summary tab in the main window: its page, the place on the page and
// the frame kept across runs, and the text stored before closing the group
// asks to save.

#include "MainWindowTestSupport.h"
#include "SummaryClass.h"

#include "group/GroupDocument.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/summary/SummaryTab.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace werdana;

TEST(SummaryInMainWindow, PlaceAndFrameComeBackInTheNextWindow)
{
    MainWindowEnv env;
    {
        MainWindow window;
        // Made when first asked for, then the tab's page.
        SummaryTab *tab = &window.summaryTab();
        ASSERT_EQ(window.tabs()->widget(MainWindow::TabZestawienie), tab);
        EXPECT_EQ(window.summaryTab().reportArea(), (std::array<double, 4>{20, 20, 190, 277}));
        EXPECT_FALSE(window.summaryTab().frame());
        window.summaryTab().setReportArea({25.5, 30, 180, 250});
        window.summaryTab().setFrame(true);
        window.close();
    }
    EXPECT_TRUE(Cfg().drukujRaportZRamka);
    MainWindow again;
    EXPECT_EQ(again.summaryTab().reportArea(), (std::array<double, 4>{25.5, 30, 180, 250}));
    EXPECT_TRUE(again.summaryTab().frame());
}

TEST(SummaryInMainWindow, ClosingTheGroupStoresTheTextFirst)
{
    MainWindowEnv env;
    MainWindow window;
    GroupDocument &document = window.document();
    document.adopt(summary_fixture::SummaryClass(), QString());
    document.setCurrentStudent(document.group()->students[0].get());
    window.summaryTab().memo()->setPlainText(QStringLiteral("Nowa treść"));
    ASSERT_FALSE(document.modified());

    MessageRecorder messages;
    messages.answers = {MessageResult::Cancel};
    EXPECT_FALSE(window.fileCommands().closeGroup());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Plik został zmieniony. Czy chcesz zapisać zmiany?");
    EXPECT_EQ(GetValue(StudentCertificateData(*document.group()->students[0], 1)->values, "tresc_raportu"),
        summary_fixture::w("Nowa treść"));
}
