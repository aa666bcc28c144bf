// What the window leaves until after its first paint: the first-start work
// (splash, questions, update check) runs once the window has painted, the
// grade-sheet tab is made right after that paint, and the summary and
// statistics tabs are made when the teacher opens them.

#include "MainWindowTestSupport.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/certificate/CertificateTab.h"
#include "mainwindow/gradesheet/GradeSheetTab.h"
#include "mainwindow/statistics/StatisticsTab.h"
#include "mainwindow/summary/SummaryTab.h"

#include <QEvent>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class PaintSeen : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

} // namespace

TEST(StartDeferral, FirstStartWorkAfterThePaintAndUnopenedTabsOnlyWhenOpened)
{
    MainWindowEnv e;
    MainWindow window;
    PaintSeen paint;
    window.installEventFilter(&paint);
    int firstShown = 0;
    bool paintedBefore = false;
    window.onFirstShown = [&] {
        ++firstShown;
        paintedBefore = paint.painted;
    };
    QTabWidget &tabs = *window.tabs();
    EXPECT_EQ(qobject_cast<GradeSheetTab *>(tabs.widget(MainWindow::TabArkusz)), nullptr);
    EXPECT_EQ(qobject_cast<SummaryTab *>(tabs.widget(MainWindow::TabZestawienie)), nullptr);
    EXPECT_EQ(qobject_cast<StatisticsTab *>(tabs.widget(MainWindow::TabStatystyka)), nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstShown == 1; }, 10000));
    EXPECT_TRUE(paintedBefore);
    EXPECT_NE(qobject_cast<GradeSheetTab *>(tabs.widget(MainWindow::TabArkusz)), nullptr);
    EXPECT_EQ(qobject_cast<SummaryTab *>(tabs.widget(MainWindow::TabZestawienie)), nullptr);
    EXPECT_EQ(qobject_cast<StatisticsTab *>(tabs.widget(MainWindow::TabStatystyka)), nullptr);

    // Opening a tab makes it, and it stays the one shown.
    for (const MainWindow::Tab tab : {MainWindow::TabStatystyka, MainWindow::TabZestawienie}) {
        tabs.setCurrentIndex(tab);
        EXPECT_EQ(tabs.currentIndex(), tab);
    }
    EXPECT_NE(qobject_cast<StatisticsTab *>(tabs.widget(MainWindow::TabStatystyka)), nullptr);
    EXPECT_EQ(tabs.currentWidget(), &window.summaryTab());
    EXPECT_EQ(tabs.count(), int(MainWindow::TabCount));
    QApplication::processEvents();
    EXPECT_EQ(firstShown, 1);
}

// A teacher quick enough to open a later tab before the rest of the start is
// made: swapping the certificate and grade-sheet pages in must not shift the
// tab she is on into another page's place (it was deleted in its stead).
TEST(StartDeferral, ATabOpenedBeforeTheRestOfTheStartKeepsItsPage)
{
    MainWindowEnv e;
    for (const MainWindow::Tab tab : {MainWindow::TabZestawienie, MainWindow::TabStatystyka}) {
        MainWindow window;
        QTabWidget &tabs = *window.tabs();
        tabs.setCurrentIndex(tab);
        QWidget *opened = tabs.currentWidget();
        window.finishStart();
        QApplication::processEvents();
        EXPECT_EQ(tabs.currentIndex(), tab);
        EXPECT_EQ(tabs.currentWidget(), opened);
        EXPECT_EQ(tabs.count(), int(MainWindow::TabCount));
        // The tab not opened is made here, before the pages are compared.
        const QWidget *pages[] = {&window.certificateTab(), &window.gradeSheetTab(), &window.summaryTab(),
            &window.statisticsTab()};
        EXPECT_EQ(tabs.currentWidget(), opened);
        EXPECT_EQ(tabs.widget(MainWindow::TabSwiadectwo), pages[0]);
        EXPECT_EQ(tabs.widget(MainWindow::TabArkusz), pages[1]);
        EXPECT_EQ(tabs.widget(MainWindow::TabZestawienie), pages[2]);
        EXPECT_EQ(tabs.widget(MainWindow::TabStatystyka), pages[3]);
    }
}
