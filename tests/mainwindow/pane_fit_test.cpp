// The panes of the grading and statistics tabs at a teacher's screen sizes,
// with no sizes stored: every name of the example class's scheme shows in
// whole words on at most two lines in both trees, the students' column
// holds every name, and the memos show all their lines. A tree made
// narrower by hand cuts a word short rather than breaking it.

#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/SchemeNameDelegate.h"
#include "mainwindow/grading/SchemeTreeView.h"
#include "mainwindow/statistics/StatisticsDelegate.h"
#include "mainwindow/statistics/StatisticsGridView.h"
#include "mainwindow/statistics/StatisticsTab.h"
#include "mainwindow/statistics/models/StatisticsModel.h"
#include "widgets/ProgramSetup.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextLayout>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace werdana;

namespace {

void ForEachNode(const QTreeView &tree, const std::function<void(const QModelIndex &)> &visit)
{
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < tree.model()->rowCount(parent); ++row) {
            const QModelIndex node = tree.model()->index(row, 0, parent);
            visit(node);
            walk(node);
        }
    };
    walk(tree.rootIndex());
}

// The lines Qt's item views break a text into at the room a node's cell
// leaves for it (its picture and the style's margins taken off), measured
// with the tree's font; each line as the text it holds.
QStringList LinesAsTheStyleWrapsThem(const QTreeView &tree, const QModelIndex &node)
{
    const int margin = tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1;
    int room = tree.visualRect(node).width() - 2 * margin;
    if (!node.data(Qt::DecorationRole).isNull())
        room -= tree.iconSize().isValid() ? tree.iconSize().width() + 2 * margin
                                          : tree.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tree) + 2 * margin;
    const QString text = node.data().toString();
    QTextLayout layout(text, tree.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

void ExpectWholeWordsInTwoLines(const QTreeView &tree)
{
    int nodes = 0;
    ForEachNode(tree, [&](const QModelIndex &node) {
        ++nodes;
        const QString name = node.data().toString();
        const QStringList lines = LinesAsTheStyleWrapsThem(tree, node);
        EXPECT_LE(lines.size(), 2) << name.toStdString() << " at " << tree.width() << " px";
        EXPECT_EQ(lines.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts),
            name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            << name.toStdString() << " broken inside a word as: " << lines.join(QStringLiteral(" / ")).toStdString();
        EXPECT_FALSE(static_cast<SchemeNameDelegate *>(tree.itemDelegate())->linesOf(node).elided) << name.toStdString();
    });
    EXPECT_GT(nodes, 10) << "the scheme is shown";
}

int MostLinesOfRequirements(const TList<TOcenaElementSch> &elements, TOcenaElementSch **with)
{
    int most = 0;
    for (const auto &element : elements) {
        if (int(element->requirements.size()) > most) {
            most = int(element->requirements.size());
            *with = element.get();
        }
        TOcenaElementSch *below = nullptr;
        if (const int deeper = MostLinesOfRequirements(element->children, &below); deeper > most) {
            most = deeper;
            *with = below;
        }
    }
    return most;
}

class PaneFitTest : public ::testing::TestWithParam<QSize>
{
protected:
    PaneFitTest()
    {
        // The program's own fonts and style.
        PrepareWindowProgram(TestApp());
        window.setGeometry(QRect(QPoint(0, 0), GetParam()));
        EXPECT_TRUE(ShowActive(window));
        EXPECT_TRUE(window.openFile(ExampleClassPath()));
        QApplication::processEvents();
    }

    MainWindowEnv env;
    MessageRecorder messages;
    MainWindow window;
};

} // namespace

TEST_P(PaneFitTest, SchemeNamesAreWholeWordsInAtMostTwoLinesOnBothTabs)
{
    window.tabs()->setCurrentIndex(MainWindow::TabOceny);
    QApplication::processEvents();
    ExpectWholeWordsInTwoLines(*window.gradingTab().schemeTree());

    window.tabs()->setCurrentIndex(MainWindow::TabStatystyka);
    QApplication::processEvents();
    ExpectWholeWordsInTwoLines(*window.statisticsTab().tree());
}

TEST_P(PaneFitTest, StudentsColumnAndMemosShowTheirWholeText)
{
    // The element with the most requirements shows them all.
    TOcenaElementSch *element = nullptr;
    MostLinesOfRequirements(window.document().currentAssessment()->elements, &element);
    ASSERT_NE(element, nullptr);
    window.document().setCurrentElement(element);
    QApplication::processEvents();
    QPlainTextEdit *requirements = window.gradingTab().requirementsEdit();
    EXPECT_EQ(requirements->verticalScrollBar()->maximum(), 0)
        << requirements->document()->lineCount() << " lines in " << requirements->viewport()->height() << " px";

    window.tabs()->setCurrentIndex(MainWindow::TabStatystyka);
    QApplication::processEvents();
    StatisticsTab &tab = window.statisticsTab();
    const QFontMetrics metrics(tab.grid()->font());
    EXPECT_EQ(metrics
                  .elidedText(StatisticsModel::ChooseElement, Qt::ElideRight,
                      StatisticsDelegate::nameRoom(tab.grid()->columnWidth(0) - 1, false))
                  .toStdString(),
        StatisticsModel::ChooseElement.toStdString());
    tab.selectElement(window.document().currentAssessment()->elements[0].get());
    QApplication::processEvents();
    for (int row = 0; row < tab.model()->rowCount(); ++row) {
        const QString name = tab.model()->index(row, 0).data().toString();
        // As the grid draws it in the cell left of the grid line: cut short
        // with "…" when it does not fit.
        EXPECT_EQ(metrics.elidedText(name, Qt::ElideRight, StatisticsDelegate::nameRoom(tab.grid()->columnWidth(0) - 1, true))
                      .toStdString(),
            name.toStdString());
    }
    // The whole group's first cell is chosen: its information shows whole.
    QApplication::processEvents();
    EXPECT_GT(tab.info()->toPlainText().count(QLatin1Char('\n')), 2);
    EXPECT_EQ(tab.info()->verticalScrollBar()->maximum(), 0) << tab.info()->toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(TeacherScreens, PaneFitTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
    [](const auto &info) { return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height()); });

TEST(PaneFit, ANameTooWideForATreeMadeNarrowIsCutShortAndKeptWholeAsItsTip)
{
    MainWindowEnv env;
    MessageRecorder messages;
    MainWindow window;
    window.setGeometry(0, 0, 1366, 768);
    ASSERT_TRUE(ShowActive(window));
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    window.gradingTab().setSchemeTreeWidth(90);
    QApplication::processEvents();
    SchemeTreeView &tree = *window.gradingTab().schemeTree();
    int cut = 0;
    ForEachNode(tree, [&](const QModelIndex &node) {
        const WrappedText lines = tree.nameDelegate()->linesOf(node);
        if (!lines.elided)
            return;
        ++cut;
        EXPECT_EQ(node.data(Qt::ToolTipRole).toString(), node.data().toString());
        for (const QString &line : lines.lines)
            EXPECT_LE(QFontMetrics(tree.font()).horizontalAdvance(line), tree.visualRect(node).width());
    });
    EXPECT_GT(cut, 0);
    EXPECT_EQ(window.gradingTab().schemeTreeWidth(), 90) << "a width given is kept";
}
