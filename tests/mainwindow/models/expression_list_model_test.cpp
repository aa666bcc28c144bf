/*
 * Tests ExpressionListModel, which lists the current element's sentences worded for the current
 * student and stores ticks in that student's assignment. It also tests ExpressionLevelBackground's
 * level colours and RecommendationsModel's tree of advice. The fixture opens the rich group with
 * its first assessment current and resets the global configuration before and after each test,
 * since Cfg() settings change the texts. The models read the document's current element and
 * student, so each test sets those before reading rows. Document calls such as setState,
 * removeExpression and setTicks then drive the updates that the models must follow.
 */
#include "ModelTestSupport.h"

#include "core/Config.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/grading/models/RecommendationsModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>

using namespace werdana;
using namespace group_fixture;

namespace {

// A null assignment gives an empty vector, so a missing assignment compares the same as one with
// no ticks.
std::vector<std::int32_t> ticksOf(const TPrzypisanieOcen *a)
{
    return a ? std::vector<std::int32_t>(a->ticks.begin(), a->ticks.end()) : std::vector<std::int32_t>{};
}

class ExpressionListModelTest : public ::testing::Test
{
protected:
    // Cfg() is global, so defaults are restored on both sides to keep one test's settings out of
    // the next.
    ExpressionListModelTest() { Cfg() = ConfigVariables(); }
    ~ExpressionListModelTest() override { Cfg() = ConfigVariables(); }

    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r).data().toString();
        return out;
    }
    // Ticks through setData with CheckStateRole, as a view would; the result tells whether
    // anything changed.
    bool tick(int row, bool on) { return model.setData(model.index(row), int(on ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole); }
    int order(int row) const { return model.index(row).data(ExpressionListModel::TickOrderRole).toInt(); }

    // Declaration order matters: the document opens before the model is built, and the tester
    // wraps the finished model.
    OpenClass open;
    ExpressionListModel model{open.doc};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(ExpressionListModelTest, ListsSentencesOnlyWithAStudentAndAnElement)
{
    EXPECT_EQ(model.rowCount(), 0);
    // An element alone gives no rows; both a current element and a current student are needed.
    open.doc.setCurrentElement(open.top());
    EXPECT_EQ(model.rowCount(), 0) << "no student";
    open.doc.setCurrentStudent(open.zosia());
    // The sentences are worded for the student: Zosia gets the feminine forms, and Jan later gets
    // the masculine ones.
    EXPECT_EQ(texts(), (QStringList{"Uczennica czyta płynnie.", "Uczennica pisze ładnie.", "Uczennica liczy."}));
    EXPECT_EQ(model.index(0).data(ExpressionListModel::ExpressionNumerRole).toInt(), 1);
    EXPECT_EQ(model.index(1).data(Qt::ToolTipRole).toString(), QStringLiteral("Uczennica pisze ładnie."));

    // With odmieniajImie set, refresh rebuilds the texts and the sentence starts with the
    // student's name.
    Cfg().odmieniajImie = true;
    model.refresh();
    EXPECT_EQ(texts().front(), QStringLiteral("Zosia czyta płynnie."));
    open.doc.setCurrentStudent(open.jan());
    EXPECT_EQ(texts().at(1), QStringLiteral("Uczeń pisze starannie."));
    open.doc.setCurrentElement(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

// Ticks are stored at once and kept in the order of ticking: that is the
// order of the sentences on the certificate.
TEST_F(ExpressionListModelTest, TicksAreStoredInTheOrderOfTicking)
{
    // The first child element has no assignment for Zosia yet; two appended expressions give it
    // three rows to tick.
    TOcenaElementSch *reading = open.top()->children[0].get();
    reading->expressions.push_back(makeExpression(2, 0, "$M zna sylaby"));
    reading->expressions.push_back(makeExpression(3, 0, "$M czyta wyrazy"));
    open.doc.setCurrentElement(reading);
    open.doc.setCurrentStudent(open.zosia());
    ASSERT_EQ(FindAssignment(*reading, *open.zosia()), nullptr);
    EXPECT_EQ(model.index(0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    ASSERT_TRUE(tick(2, true));
    const TPrzypisanieOcen *made = FindAssignment(*reading, *open.zosia());
    ASSERT_NE(made, nullptr) << "the first tick makes the assignment";
    EXPECT_EQ(made->state, StateAssessed);
    EXPECT_TRUE(open.doc.modified());
    EXPECT_TRUE(tick(0, true));
    EXPECT_TRUE(tick(1, true));
    // Ticks are kept as row indices in ticking order (2, 0, 1), so order() gives positions 1, 2
    // and 3 to rows 2, 0 and 1.
    EXPECT_EQ(ticksOf(made), (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(order(2), 1);
    EXPECT_EQ(order(0), 2);
    EXPECT_EQ(order(1), 3);
    EXPECT_EQ(model.index(2).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Unticking removes row 0 and closes the gap, so row 1 moves from position 3 to 2; unticking
    // an unticked row returns false.
    EXPECT_TRUE(tick(0, false));
    EXPECT_FALSE(tick(0, false)) << "nothing changes";
    EXPECT_EQ(ticksOf(made), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(order(1), 2);
    EXPECT_TRUE(model.toggle(0));
    EXPECT_EQ(ticksOf(made), (std::vector<std::int32_t>{2, 1, 0}));
    // Jan's assignment in the same element is separate and keeps its single tick.
    EXPECT_TRUE(ticksOf(FindAssignment(*reading, *open.jan())) == std::vector<std::int32_t>{0}) << "Jan's stay";
}

TEST_F(ExpressionListModelTest, NotAssessedForOneOrAllStopsTickingButKeepsTheTicks)
{
    open.doc.setCurrentElement(open.top());
    open.doc.setCurrentStudent(open.jan()); // not assessed in the top element
    EXPECT_FALSE(model.isTickable());
    EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(tick(0, true));

    QSignalSpy tickable(&model, &ExpressionListModel::tickableChanged);
    // Marking Jan as assessed makes the model tickable and emits tickableChanged exactly once.
    open.doc.setState(open.top(), open.jan(), true);
    EXPECT_TRUE(model.isTickable());
    EXPECT_EQ(tickable.count(), 1);
    EXPECT_TRUE(tick(1, true));

    open.doc.setCurrentStudent(open.zosia());
    // Turning the state off for everyone blocks ticking but keeps the stored ticks; turning it
    // back on leaves 2, 0 unchanged.
    open.doc.setStateForAll(open.top(), false);
    EXPECT_FALSE(model.isTickable());
    EXPECT_EQ(model.index(2).data(Qt::CheckStateRole).toInt(), Qt::Checked) << "her ticks stay and still show";
    open.doc.setStateForAll(open.top(), true);
    EXPECT_TRUE(model.isTickable());
    EXPECT_EQ(ticksOf(FindAssignment(*open.top(), *open.zosia())), (std::vector<std::int32_t>{2, 0}));
}

TEST_F(ExpressionListModelTest, DeletingAnExpressionRenumbersTheTicksShown)
{
    TOcenaElementSch *top = open.top();
    top->expressions.push_back(makeExpression(4, 0, "$M śpiewa"));
    open.doc.setCurrentElement(top);
    open.doc.setCurrentStudent(open.zosia());
    tick(3, true);
    tick(1, true);
    // Zosia starts with ticks 2, 0 here; ticking 3 and then 1 appends them.
    EXPECT_EQ(ticksOf(FindAssignment(*top, *open.zosia())), (std::vector<std::int32_t>{2, 0, 3, 1}));
    // Removing expression 1 drops its tick and shifts higher indices down by one: 2, 0, 3, 1
    // becomes 1, 0, 2. The appended sentence moves to row 2 and is still third in tick order.
    open.doc.removeExpression(top, 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(ticksOf(FindAssignment(*top, *open.zosia())), (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("Uczennica śpiewa."));
    EXPECT_EQ(order(2), 3);
}

TEST(ExpressionLevelBackground, MixesTheLevelColourHalfAndHalfWithTheWindow)
{
    Cfg() = ConfigVariables();
    // Level n uses entry n - 1, and each channel is averaged with the window and halved down.
    // Level 1 with red on white gives red (255 + 255) / 2 = 255 and green and blue (0 + 255) / 2 =
    // 127.
    Cfg().kolorStat[0] = 0x0000FF;  // red, stored with red in the lowest byte
    Cfg().kolorStat[2] = 0x123456;
    Cfg().kolorStat[7] = 0x010101;
    const QColor white(255, 255, 255);
    EXPECT_EQ(ExpressionLevelBackground(1, white), QColor(255, 127, 127));
    EXPECT_EQ(ExpressionLevelBackground(3, QColor(1, 1, 1)), QColor((0x56 + 1) / 2, (0x34 + 1) / 2, (0x12 + 1) / 2));
    EXPECT_EQ(ExpressionLevelBackground(-1, white), ExpressionLevelBackground(1, white)) << "no level: clamped to 1";
    EXPECT_EQ(ExpressionLevelBackground(0, white), ExpressionLevelBackground(1, white));
    // Level 12 is clamped to 8 and uses entry 7: (1 + 255) / 2 = 128 on each channel.
    EXPECT_EQ(ExpressionLevelBackground(12, white), QColor(128, 128, 128)) << "clamped to 8";
    Cfg() = ConfigVariables();
    // The default colours tell the first five levels apart.
    QSet<QRgb> seen;
    for (int level = 1; level <= 5; ++level)
        seen.insert(ExpressionLevelBackground(level, white).rgb());
    EXPECT_EQ(seen.size(), 5);
}

TEST(RecommendationsModel, FollowTheTicksInOrderFormattedForTheStudent)
{
    OpenClass open;
    Cfg() = ConfigVariables();
    RecommendationsModel model(open.doc);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TOcenaElementSch *top = open.top();
    // "$N" and the bracketed pair are worded for the student, so Zosia gets "uczennicą" and
    // "sama"; the output is capitalised and ends with a full stop.
    top->expressions[2]->parentsAdvice = w("Ćwiczcie z $N liczenie");
    top->expressions[2]->studentAdvice = w("licz [sama/sam]");
    // Zosia's ticks are 2, 0: expression 0 has only advice for the parents.
    open.doc.setCurrentElement(top);
    EXPECT_EQ(model.rowCount(), 0) << "no student";
    open.doc.setCurrentStudent(open.zosia());
    // There are two heading rows, with advice as their children in tick order: expression 2's
    // advice first, then expression 0's.
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex parents = model.index(0, 0);
    const QModelIndex pupil = model.index(1, 0);
    EXPECT_EQ(parents.data().toString(), QStringLiteral("Zalecenia dla rodziców"));
    EXPECT_EQ(pupil.data().toString(), QStringLiteral("Zalecenia dla ucznia"));
    ASSERT_EQ(model.rowCount(parents), 2);
    EXPECT_EQ(model.index(0, 0, parents).data().toString(), QStringLiteral("Ćwiczcie z uczennicą liczenie."));
    EXPECT_EQ(model.index(1, 0, parents).data().toString(), QStringLiteral("Czytajcie razem."));
    ASSERT_EQ(model.rowCount(pupil), 1) << "empty advice is left out";
    EXPECT_EQ(model.index(0, 0, pupil).data().toString(), QStringLiteral("Licz sama."));
    EXPECT_FALSE(model.index(0, 0, pupil).data(Qt::DecorationRole).value<QIcon>().isNull());

    // Unticking rebuilds; Jan's assignment (not assessed, no ticks) still
    // shows the two headings.
    open.doc.setTicks(top, open.zosia(), {false, false, true});
    // setTicks keeps only expression 2, so the parents' heading is left with one child.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 1);
    open.doc.setCurrentStudent(open.jan());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    open.doc.setCurrentElement(open.assessment()->elements[1].get());
    // Jan has no assignment in the second element, so even the headings go.
    EXPECT_EQ(model.rowCount(), 0) << "no assignment in the element";
}
