// The "&Statystyka" tab on the example class: choosing a branch fills the
// grid and selects the whole group's first cell, the figures follow the
// group when the tab is shown again, the hint follows the mouse cell by
// cell, the keyboard reaches every cell, and the layout settings are kept.

#include "MainWindowTestSupport.h"

#include "group/GroupDocument.h"
#include "core/Win1250.h"
#include "group/GroupOperations.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/statistics/StatisticsGridView.h"
#include "mainwindow/statistics/StatisticsHint.h"
#include "mainwindow/statistics/StatisticsTab.h"
#include "mainwindow/statistics/models/StatisticsModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Loads the example class, picks its first assessment, and shows the statistics tab as the second
// page of a 1100×650 tab widget, so the grid has a real viewport width. The empty first page is
// there to switch away to.
class StatisticsTabTest : public ::testing::Test
{
protected:
    StatisticsTabTest()
    {
        EXPECT_TRUE(doc.load(ExampleClassPath()));
        doc.setCurrentAssessment(doc.group()->assessments[0].get());
        tabs.addTab(new QWidget, QStringLiteral("&Oceny"));
        tabs.addTab(tab, QStringLiteral("&Statystyka"));
        tabs.resize(1100, 650);
        tabs.show();
        tabs.setCurrentWidget(tab);
        // Lets the show and layout finish before any test measures cells or widths.
        QApplication::processEvents();
    }

    TOcena *assessment() const { return doc.currentAssessment(); }
    TOcenaElementSch *first() const { return assessment()->elements[0].get(); }
    StatisticsModel &model() const { return *tab->model(); }
    int total(int row, int column) const
    {
        // HistogramRole carries a pointer packed in a quintptr. A cell without one gives -1, so it
        // can be told apart from a real total of 0.
        const auto *h = reinterpret_cast<const TLicznoscOcen *>(
            model().index(row, column).data(StatisticsModel::HistogramRole).value<quintptr>());
        return h ? h->total() : -1;
    }
    // Looks a row up by its column-0 text, since rows move when students are sorted or removed;
    // gives -1 when no row matches.
    int rowOf(const QString &name) const
    {
        for (int r = 0; r < model().rowCount(); ++r)
            if (model().index(r, 0).data().toString() == name)
                return r;
        return -1;
    }
    void moveMouse(const QPoint &pos, bool header = false)
    {
        // The header and the viewport each take positions in their own coordinates, so pos must be
        // given relative to the target chosen.
        QWidget *target = header ? static_cast<QWidget *>(tab->grid()->horizontalHeader()) : tab->grid()->viewport();
        // Sent synchronously with no buttons held, so it acts as a hover and the hint is checked
        // right after.
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    MainWindowEnv env;
    GroupDocument doc;
    QTabWidget tabs;
    // Made without a parent; addTab in the constructor hands it to tabs. Members are destroyed in
    // reverse order, so tabs deletes it while doc still exists.
    StatisticsTab *tab = new StatisticsTab(doc);
};

} // namespace

TEST_F(StatisticsTabTest, ChoosingABranchShowsEveryStudentAndTheWholeGroup)
{
    // Before an element is chosen, the grid holds a single placeholder row.
    EXPECT_EQ(model().index(0, 0).data().toString(), "Wybierz element schematu");
    EXPECT_TRUE(tab->tree()->isExpanded(tab->tree()->model()->index(0, 0)));

    tab->selectElement(first());
    const int students = int(doc.group()->students.size());
    // One row per student, with the whole group's row last, at index students.
    ASSERT_EQ(model().rowCount(), students + 1);
    ASSERT_GE(model().columnCount(), 2);
    EXPECT_EQ(model().index(students, 0).data().toString(), "Cała grupa");
    EXPECT_EQ(tab->grid()->currentIndex(), model().index(students, 1));
    EXPECT_TRUE(tab->info()->toPlainText().startsWith("Cała grupa; " + model().headerData(1, Qt::Horizontal).toString()));
    EXPECT_TRUE(tab->info()->toPlainText().contains("wybranych wyrażeń oceniających."));
    // The data columns share the grid's width.
    const int width = tab->grid()->columnWidth(1);
    // The width must equal what StatisticsColumnWidth gives for the viewport width, the name
    // column's width and the model's column count.
    EXPECT_EQ(width, StatisticsColumnWidth(tab->grid()->viewport()->width(), tab->grid()->columnWidth(0),
                         model().columnCount(), 1));

    // Choosing the root empties both the grid and the memo.
    tab->selectElement(nullptr); // the root
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_TRUE(tab->info()->toPlainText().isEmpty());
}

TEST_F(StatisticsTabTest, TicksStudentsAndAssessmentsShowWhenTheTabIsShownNext)
{
    tab->selectElement(first());
    TUczen *student = doc.group()->students[0].get();
    // Built as first name, a space and surname, both decoded from Win1250, which is how the grid
    // names a student's row.
    const QString rowName = FromWin1250(student->pd(PdImie)) + ' ' + FromWin1250(student->pd(PdNazwisko));
    const int row = rowOf(rowName);
    ASSERT_GE(row, 0);
    const int groupRow = model().rowCount() - 1;
    const int before = total(row, 1), groupBefore = total(groupRow, 1);
    // A positive total ensures that taking the ticks away changes something measurable.
    ASSERT_GT(before, 0);

    // Switching away first means the changes happen while the tab is hidden, so the checks below
    // show it catches up when shown again.
    tabs.setCurrentIndex(0);
    // Every tick of the student under the first element taken away.
    const std::function<void(TOcenaElementSch &)> untick = [&](TOcenaElementSch &element) {
        if (element.scale > 0)
            doc.setTicks(&element, student, std::vector<bool>(element.expressions.size(), false));
        for (const auto &child : element.children)
            untick(*child);
    };
    untick(*first());
    tabs.setCurrentWidget(tab);
    QApplication::processEvents();
    EXPECT_EQ(total(rowOf(rowName), 1), 0);
    // The group total falls by exactly the student's former total; for example, a group total of
    // 40 with the student's 7 becomes 33.
    EXPECT_EQ(total(model().rowCount() - 1, 1), groupBefore - before);

    tabs.setCurrentIndex(0);
    doc.removeStudent(student);
    tabs.setCurrentWidget(tab);
    QApplication::processEvents();
    EXPECT_EQ(rowOf(rowName), -1);
    // The removed student's row is gone, and the row count is the students left plus the group
    // row.
    EXPECT_EQ(model().rowCount(), int(doc.group()->students.size()) + 1);

    doc.setCurrentAssessment(nullptr);
    // Clearing the current assessment empties the grid and the memo.
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_TRUE(tab->info()->toPlainText().isEmpty());
}

TEST_F(StatisticsTabTest, HintShowsOncePerCellAndHidesAtTheTopLeftCell)
{
    tab->selectElement(first());
    StatisticsGridView *grid = tab->grid();
    StatisticsHint *hint = tab->hint();
    // Taken in viewport coordinates, the same ones moveMouse uses when header is false.
    const QRect dataCell = grid->visualRect(model().index(0, 1));
    const QRect nameCell = grid->visualRect(model().index(0, 0));

    moveMouse(dataCell.center());
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), model().index(0, 1).data(StatisticsModel::DetailRole).toString());
    EXPECT_LE(hint->width(), grid->width());

    hint->hide();
    // The hint was hidden, and the mouse moves only 3 and 1 pixels inside the same cell, so it
    // stays hidden: a hint shows once per cell entered.
    moveMouse(dataCell.center() + QPoint(3, 1));
    EXPECT_FALSE(hint->isVisible()) << "not shown again within one cell";

    moveMouse(nameCell.center());
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), model().index(0, 0).data().toString());

    QHeaderView *header = grid->horizontalHeader();
    // Five pixels into header section 1, in the header's own coordinates.
    moveMouse(QPoint(header->sectionPosition(1) + 5, header->height() / 2), true);
    EXPECT_EQ(hint->text(), model().headerData(1, Qt::Horizontal).toString());
    // x = 5 lies in section 0, the top-left cell above the names, which hides the hint.
    moveMouse(QPoint(5, header->height() / 2), true);
    EXPECT_FALSE(hint->isVisible()) << "the top-left cell hides it";

    moveMouse(dataCell.center());
    ASSERT_TRUE(hint->isVisible());
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(hint->isVisible()) << "leaving the tab hides it";
}

TEST_F(StatisticsTabTest, KeyboardReachesEveryCellAndTheMemoFollows)
{
    tab->selectElement(first());
    StatisticsGridView *grid = tab->grid();
    grid->setFocus();
    const int groupRow = model().rowCount() - 1;
    // selectElement left the current cell at the group row, column 1, so Up lands on the last
    // student's row in the same column.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentIndex(), model().index(groupRow - 1, 1));
    const QString student = model().index(groupRow - 1, 0).data().toString();
    EXPECT_TRUE(tab->info()->toPlainText().startsWith(student + "; "));
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex(), model().index(groupRow - 1, 0));
    // Column 0 holds names, so the memo is empty there.
    EXPECT_TRUE(tab->info()->toPlainText().isEmpty());
    // Ctrl+End reaches the bottom-right cell, and even that cell carries an accessible
    // description.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->currentIndex(), model().index(groupRow, model().columnCount() - 1));
    EXPECT_FALSE(grid->currentIndex().data(Qt::AccessibleDescriptionRole).toString().isEmpty());
}

TEST(StatisticsTabLayout, SplittersAndStudentColumnAreKept)
{
    MainWindowEnv env;
    MainWindow window;
    // Three values of the window's own layout are changed and applied before the tab is first
    // shown; after it is opened, they must read back unchanged, and the name column must be 175
    // wide.
    MainWindowLayout layout = window.currentLayout();
    layout.podzialStat = 190;
    layout.podzialStatInfo = 90;
    layout.kolumnaUczniow = 175;
    window.applyLayout(layout);
    window.show();
    window.tabs()->setCurrentIndex(MainWindow::TabStatystyka);
    QApplication::processEvents();
    EXPECT_EQ(window.tabs()->currentWidget(), &window.statisticsTab());
    const MainWindowLayout kept = window.currentLayout();
    EXPECT_EQ(kept.podzialStat, 190);
    EXPECT_EQ(kept.podzialStatInfo, 90);
    EXPECT_EQ(kept.kolumnaUczniow, 175);
    EXPECT_EQ(window.statisticsTab().grid()->columnWidth(0), 175);
}

// Pictures of the tab to look at: runs only when WERDANA_SCREENSHOTS names
// a folder.
TEST(StatisticsTabPictures, ExampleClassAtCommonScreenSizes)
{
    const QString folder = qEnvironmentVariable("WERDANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set WERDANA_SCREENSHOTS to a folder to take the pictures";
    MainWindowEnv env;
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        MainWindow window;
        window.setGeometry(QRect(QPoint(0, 0), size));
        window.show();
        ASSERT_TRUE(window.openFile(ExampleClassPath()));
        window.tabs()->setCurrentIndex(MainWindow::TabStatystyka);
        QApplication::processEvents();
        StatisticsTab &tab = window.statisticsTab();
        tab.selectElement(window.document().currentAssessment()->elements[0].get());
        QApplication::processEvents();
        // Saved as statystyka_WIDTHxHEIGHT.png in the folder given, one picture per size.
        EXPECT_TRUE(window.grab().save(QStringLiteral("%1/statystyka_%2x%3.png").arg(folder).arg(size.width()).arg(size.height())));
    }
}

// The splitters of a tab the teacher has not opened have no size yet: the
// sizes given are kept as given, not read back squeezed, and a first show
// lays the panes out with them.
TEST(StatisticsTabSizes, SizesGivenBeforeTheFirstShowAreKeptAndUsed)
{
    MainWindowEnv env;
    GroupDocument doc;
    StatisticsTab tab(doc);
    tab.setTreeWidth(150);
    tab.setInfoHeight(72);
    EXPECT_EQ(tab.treeWidth(), 150);
    EXPECT_EQ(tab.infoHeight(), 72);

    tab.resize(1000, 600);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    // Polls until the tree's width reaches 150, since layout after the window is exposed can take
    // more than one pass of the event loop.
    QTRY_COMPARE(tab.findChild<QTreeView *>()->width(), 150);
    EXPECT_EQ(tab.treeWidth(), 150);
    EXPECT_EQ(tab.infoHeight(), 72);
}
