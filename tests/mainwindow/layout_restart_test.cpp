#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/TConfig.h"
#include "mainwindow/LeftPanel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/SchemeTreeView.h"
#include "mainwindow/students/StudentTree.h"

#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Drags the handle between the two panes of a splitter by delta pixels, as
// the mouse does.
void DragHandle(QSplitter *splitter, int delta)
{
    QSplitterHandle *handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = splitter->orientation() == Qt::Vertical ? from + QPoint(0, delta) : from + QPoint(delta, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

// Student rows the tree shows whole.
int VisibleStudentRows(StudentTree &tree)
{
    const QModelIndex root = tree.model()->index(0, 0);
    int rows = 0;
    for (int i = 0; i < tree.model()->rowCount(root); ++i)
        if (tree.viewport()->rect().contains(tree.visualRect(tree.model()->index(i, 0, root))))
            ++rows;
    return rows;
}

struct Seen
{
    int leftWidth, panelHeight, studentRows, schemeTreeWidth;
    QRect placement;
};

// One start of the program with the example class: what the teacher sees,
// then the window is closed as she closes it.
Seen Start(const std::function<void(MainWindow &)> &work = {})
{
    MainWindow window;
    EXPECT_TRUE(ShowActive(window));
    EXPECT_TRUE(window.openFile(ExampleClassPath()));
    QApplication::processEvents();
    if (work)
        work(window);
    const Seen seen{window.leftPanel().width(), window.leftPanel().splitter()->sizes().value(1),
        VisibleStudentRows(window.studentTree()), window.gradingTab().schemeTree()->width(), window.geometry()};
    EXPECT_TRUE(window.close());
    return seen;
}

} // namespace

TEST(LayoutRestartTest, ARestartShowsTheLayoutTheTeacherLeft)
{
    MainWindowEnv e;
    MessageRecorder messages;
    {
        // A window of a 1366 x 768 screen, not maximised.
        TConfig config(WerdanaProgramKey());
        config.UseUser();
        config.OpenSection(QStringLiteral("Okno główne"));
        config.WriteInteger(QStringLiteral("Maksymalizacja"), 0);
        config.WriteInteger(QStringLiteral("Pozycja X"), 0);
        config.WriteInteger(QStringLiteral("Pozycja Y"), 0);
        config.WriteInteger(QStringLiteral("Szerokość"), 1366);
        config.WriteInteger(QStringLiteral("Wysokość"), 728);
        config.Close();
    }

    // A first start shows the designed panels.
    const Seen designed = Start();
    EXPECT_EQ(designed.panelHeight, 101);

    // The teacher widens the left panel and makes the assessment list taller.
    const Seen moved = Start([](MainWindow &window) {
        QSplitter *panel = window.leftPanel().splitter();
        const int before = panel->sizes().value(1);
        DragHandle(panel, -60);
        ASSERT_EQ(panel->sizes().value(1), before + 60) << "the drag moved the handle";
        auto *split = window.findChild<QSplitter *>(QStringLiteral("Podzial"));
        DragHandle(split, 40);
        // The scheme tree, sized from its names so far, keeps the width the
        // teacher drags it to.
        DragHandle(window.findChild<QSplitter *>(QStringLiteral("PodzialOceny")), 50);
    });
    EXPECT_GT(moved.schemeTreeWidth, designed.schemeTreeWidth);
    EXPECT_EQ(moved.panelHeight, 161);
    EXPECT_GT(moved.studentRows, 0);

    // Two restarts show exactly that, and store it unchanged.
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE(restart);
        const Seen again = Start();
        EXPECT_EQ(again.placement, moved.placement);
        EXPECT_EQ(again.leftWidth, moved.leftWidth);
        EXPECT_EQ(again.panelHeight, moved.panelHeight);
        EXPECT_EQ(again.studentRows, moved.studentRows);
        EXPECT_EQ(again.schemeTreeWidth, moved.schemeTreeWidth);
        TConfig config(WerdanaProgramKey());
        config.UseUser();
        config.OpenSection(QStringLiteral("Okno główne"));
        EXPECT_EQ(config.ReadInteger(QStringLiteral("Podział panelu"), -1), 161);
        EXPECT_EQ(config.ReadInteger(QStringLiteral("Podział oceny"), -1), moved.schemeTreeWidth);
    }
}
