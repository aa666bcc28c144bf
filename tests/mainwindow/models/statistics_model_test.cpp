/*
 * Tests StatisticsModel over the OpenClass fixture's document. Until an element is chosen, the
 * model shows one prompt row. For a chosen element it lists the students with assessments in that
 * element's branch, then a whole-group row, with one column of counts per kind of scheme. The
 * count text feeds the memo, the hint and the accessible description. HintTracker's show, keep and
 * hide decisions and the painting helpers that split a bar by counts and pick colours are tested
 * without the fixture.
 */
#include "ModelTestSupport.h"

#include "mainwindow/statistics/models/HintTracker.h"
#include "mainwindow/statistics/models/StatisticsModel.h"
#include "mainwindow/statistics/models/StatisticsPainting.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace werdana;
using namespace group_fixture;

namespace {

class StatisticsModelTest : public ::testing::Test
{
protected:
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return model.index(row, column).data(role).toString();
    }

    OpenClass open;
    StatisticsModel model{open.doc};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(StatisticsModelTest, AsksForAnElementUntilANodeIsChosen)
{
    // Before setElement is ever called, the model holds a single prompt row, and its tooltip
    // repeats the prompt whole.
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "Wybierz element schematu");
    EXPECT_EQ(cell(0, 0, Qt::ToolTipRole), "Wybierz element schematu") << "whole where the column cuts it";
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Uczniowie");

    // A null element stands for the scheme's root node and yields no rows.
    model.setElement(nullptr); // the root node
    EXPECT_EQ(model.rowCount(), 0);

    model.setElement(open.top());
    // Two students plus the whole-group row, by a names column and two count columns.
    // groupRowFirstCell is the group row's first count cell, column 1.
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "opisowa");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "punktowa");
    EXPECT_EQ(cell(0, 0), "Zofia Kowalska");
    EXPECT_EQ(cell(0, 0, Qt::ToolTipRole), "Zofia Kowalska");
    EXPECT_EQ(cell(2, 0), "Cała grupa");
    EXPECT_EQ(model.groupRowFirstCell(), model.index(2, 1));

    // clear() with no current assessment leaves no rows at all, not the prompt.
    open.doc.setCurrentAssessment(nullptr);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0) << "no assessment, no question";
}

TEST_F(StatisticsModelTest, CellsTellTheirCountsToTheMemoTheHintAndScreenReaders)
{
    model.setElement(open.top());
    const QString jan = cell(1, 0);
    // Both of the group's chosen expressions are at the first level, so that level shows 2 (100 %)
    // and the other 0 (0 %).
    const QString groupCounts = QString::fromUtf8("słabo: 2 (100 %)\ndobrze: 0 (0 %)\nŁącznie 2 wybranych wyrażeń oceniających.");
    EXPECT_EQ(model.cellInformation(model.index(2, 1)), "Cała grupa; opisowa\n" + groupCounts);
    EXPECT_EQ(cell(2, 1, Qt::AccessibleDescriptionRole), groupCounts);
    // Assessed without ticks; not assessed in the column at all.
    EXPECT_EQ(model.cellInformation(model.index(1, 1)), jan + "; opisowa\nBrak ocen w wybranej gałęzi schematu oceniania");
    EXPECT_EQ(model.cellInformation(model.index(0, 2)), "Zofia Kowalska; punktowa\nBrak ocen w wybranej gałęzi schematu oceniania");
    EXPECT_EQ(model.cellInformation(model.index(0, 0)), QString());

    // Grid rows count the header as row 0.
    EXPECT_EQ(model.hintText(0, 0), QString());
    EXPECT_EQ(model.hintText(0, 2), "punktowa");
    EXPECT_EQ(model.hintText(1, 0), "Zofia Kowalska");
    EXPECT_EQ(model.hintText(3, 1), groupCounts);
    EXPECT_EQ(model.hintText(2, 1), QString()) << "nothing counted, no hint";
}

TEST_F(StatisticsModelTest, FollowsTheGroupByThePathOfTheChosenElement)
{
    TOcenaElementSch *child = open.top()->children[0].get();
    model.setElement(child);
    // Only Jan is assessed under this child element; after Zofia is ticked, refresh adds her row.
    ASSERT_EQ(model.rowCount(), 2);

    open.doc.setTicks(child, open.zosia(), {true});
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3) << "Zofia is assessed now";

    // Once the chosen element is removed from the document, refresh falls back to the prompt row.
    open.doc.removeElement(open.assessment(), child);
    model.refresh();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "Wybierz element schematu");
}

TEST(HintTracker, ShowsOncePerCellAndHidesAtTheCorner)
{
    HintTracker tracker;
    const auto text = [](const GridCell &cell) { return cell.row == 2 ? QString() : QStringLiteral("tekst"); };
    using A = HintTracker::Action;
    const struct
    {
        GridCell cell;
        A expected;
    } moves[] = {
        {{1, 1}, A::Show},
        {{1, 1}, A::Keep}, // within the cell
        {{2, 1}, A::Show},
        {{0, 0}, A::Hide}, // top-left (or outside)
        {{0, 0}, A::Keep},
        {{1, 2}, A::Hide}, // empty text
        {{1, 1}, A::Show},
    };
    for (const auto &m : moves)
        EXPECT_EQ(tracker.move(m.cell, text), m.expected) << m.cell.column << "," << m.cell.row;
    // reset forgets the last cell, so the same cell shows its hint again.
    tracker.reset();
    EXPECT_EQ(tracker.move({1, 1}, text), A::Show) << "a new grid shows again";
}

TEST(StatisticsPainting, BarSegmentsShareTheBarByCounts)
{
    // The bar is inset from the cell by 2 px across and 4 px down: 104 wide gives 100 px from x
    // 12, and 20 high gives 12 px from y 104.
    const QRect cell(10, 100, 104, 20); // bar: x 12..111 (100 wide), y 104..115
    const struct
    {
        std::vector<int> levels;
        int size;
        std::vector<int> widths;
    } cases[] = {
        {{1, 2, 2, 3}, 3, {25, 50, 25}},
        {{1, 1, 2}, 3, {66, 33, 1}}, // the last level ends at the bar's edge
        {{3}, 3, {0, 0, 100}},
        {{1, 9, -1}, 2, {100, 0}},   // only level 1 counted
        {{}, 3, {}},                 // no total: no bar
    };
    for (const auto &c : cases) {
        TLicznoscOcen histogram(c.size);
        for (int level : c.levels)
            histogram.add(level);
        const std::vector<QRect> segments = StatisticsBarSegments(histogram, cell);
        std::vector<int> widths;
        // Segments must start at the bar's left edge and follow one another without gaps.
        int left = 12;
        for (const QRect &segment : segments) {
            EXPECT_EQ(segment.left(), left);
            EXPECT_EQ(segment.top(), 104);
            EXPECT_EQ(segment.height(), 12);
            left += segment.width();
            widths.push_back(segment.width());
        }
        EXPECT_EQ(widths, c.widths);
    }
}

TEST(StatisticsPainting, LevelColoursAndChequeredBackground)
{
    // The settings are reset to their defaults first, so the expected colours are those of the
    // defaults.
    Cfg() = ConfigVariables();
    EXPECT_EQ(StatisticsLevelColour(1), QColor(255, 206, 206));
    EXPECT_EQ(StatisticsLevelColour(0), QColor(255, 206, 206));
    EXPECT_EQ(StatisticsLevelColour(4), QColor(166, 202, 240));
    EXPECT_EQ(StatisticsLevelColour(12), QColor(0, 0, 128));

    const QColor white(255, 255, 255);
    // The first cell keeps the base colour; an even row or an even column darkens it by 15 (255 to
    // 240), and both together by 30 (to 225).
    EXPECT_EQ(StatisticsCellBackground(white, 1, 1), white);
    EXPECT_EQ(StatisticsCellBackground(white, 2, 1), QColor(240, 240, 240));
    EXPECT_EQ(StatisticsCellBackground(white, 1, 2), QColor(240, 240, 240));
    EXPECT_EQ(StatisticsCellBackground(white, 2, 2), QColor(225, 225, 225));
}
