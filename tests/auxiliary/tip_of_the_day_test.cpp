/*
 * Tests the tip-of-the-day list and the window that shows it. TipsOfTheDay numbers its tips from
 * 1, picks the next one after the last shown, and reads a tips file, falling back to its eight
 * built-in tips when the file is unusable. TPoradaDnia::showFor opens a non-modal window under an
 * owner widget, or returns the one already open. Each showing and each "next" click writes the
 * shown number into the ConfigVariables passed in. Closing the window writes the inverse of its
 * check box into the same settings.
 */
#include "AuxiliaryTestApp.h"

#include "auxiliary/TipOfTheDay.h"
#include "auxiliary/TipsOfTheDay.h"
#include "core/Config.h"
#include "core/Support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

using namespace werdana;

namespace {

// Builds "Porada 1." up to "Porada N.", giving a list longer than the built-in one so that the
// wrap-around past eight can be tested; a count of 0 or less yields an empty list.
QStringList numbered(int count)
{
    QStringList tips;
    for (int i = 1; i <= count; ++i)
        tips.append(QStringLiteral("Porada %1.").arg(i));
    return tips;
}

// Each test gets its own owner widget and its own settings. The windows are children of the owner,
// as the findChildren check below relies on.
class TipWindowTest : public ::testing::Test
{
protected:
    TipWindowTest()
    {
        // Called before the first widget is created, since widgets need the application object to
        // exist.
        AuxiliaryTestApp();
        owner = new QWidget;
    }
    // Deleting the owner also deletes any tip window a test left open, so no window outlives its
    // test.
    ~TipWindowTest() override { delete owner; }

    // Runs the events until the window closed and destroyed itself.
    static bool destroyed(const QPointer<TPoradaDnia> &window)
    {
        // A QPointer turns null once its object is deleted. qWaitFor keeps running events for up
        // to 2000 ms, so a window that removes itself some time after closing is still caught.
        return QTest::qWaitFor([&window] { return window.isNull(); }, 2000);
    }

    // showFor takes these settings by reference and writes the tip number and the start-up flag
    // into them, which is what the tests read back.
    ConfigVariables settings;
    QWidget *owner = nullptr;
};

} // namespace

// With eight tips, next(last) is last + 1 only while last lies in 0..7; anything else starts again
// at 1. Traced: last 7 gives 8 and last 8 gives 1. The extremes INT_MAX and INT_MIN must also give
// 1.
TEST(TipsOfTheDay, TheNextTipFollowsTheLastAndStartsAgainOutsideTheList)
{
    // A default-built list holds the built-in tips, as the tip(1) check below shows.
    const TipsOfTheDay eight;
    ASSERT_EQ(eight.count(), 8);
    const TipsOfTheDay many(numbered(25));
    struct Row
    {
        // A reference, so every row points at one of the two lists instead of holding its own
        // copy.
        const TipsOfTheDay &tips;
        int last;
        int next;
    } rows[] = {
        {eight, 0, 1}, {eight, 1, 2}, {eight, 7, 8}, {eight, 8, 1}, {eight, -5, 1}, {eight, 100, 1},
        {eight, -1, 1}, {eight, INT_MAX, 1}, {eight, INT_MIN, 1},
        {many, 8, 9}, {many, 24, 25}, {many, 25, 1}, {many, 26, 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.tips.next(row.last), row.next) << row.tips.count() << " tips, last " << row.last;
    // tip() counts from 1, so tip(1) is builtIn()[0]. Both 0 and count + 1 give an empty string
    // rather than failing.
    EXPECT_EQ(eight.tip(1), TipsOfTheDay::builtIn().first());
    EXPECT_EQ(eight.tip(0), QString());
    EXPECT_EQ(eight.tip(9), QString());
}

TEST(TipsOfTheDay, TheTipsFileIsReadWithCareAndTheBuiltInTipsStandInForABadOne)
{
    QTemporaryDir dir;
    // Every call overwrites the same file (Truncate), so each fromFile below reads only the bytes
    // of its own case.
    const auto write = [&dir](const QByteArray &bytes) {
        const QString path = dir.filePath(QStringLiteral("porady.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    };
    const TipsOfTheDay good = TipsOfTheDay::fromFile(
        write("# porady\r\nPierwsza porada z \xc5\x82\x61tk\xc4\x85.\r\n\r\n   Druga porada.  \n#koniec\n"));
    EXPECT_EQ(good.count(), 2);
    EXPECT_EQ(good.tip(1), QStringLiteral("Pierwsza porada z łatką."));
    EXPECT_EQ(good.tip(2), QStringLiteral("Druga porada."));

    // A missing file, an empty file, a file with only comments and blanks, a file one byte over
    // MaxFileSize and a folder all give the eight built-in tips.
    EXPECT_EQ(TipsOfTheDay::fromFile(dir.filePath(QStringLiteral("brak.txt"))).count(), 8);
    EXPECT_EQ(TipsOfTheDay::fromFile(write("")).count(), 8);
    EXPECT_EQ(TipsOfTheDay::fromFile(write("# same komentarze\n\n")).count(), 8);
    EXPECT_EQ(TipsOfTheDay::fromFile(write(QByteArray(TipsOfTheDay::MaxFileSize + 1, 'a'))).count(), 8);
    EXPECT_EQ(TipsOfTheDay::fromFile(dir.path()).count(), 8) << "a folder is no tips file";

    // An overlong line is cut, bytes that are not UTF-8 do not stop the reading.
    const TipsOfTheDay odd = TipsOfTheDay::fromFile(write(QByteArray(5000, 'x') + "\n\xff\xfe porada\n"));
    // The 5000-character line is cut to MaxTipLength rather than dropped. The line with invalid
    // bytes still counts as a tip and keeps its readable end.
    ASSERT_EQ(odd.count(), 2);
    EXPECT_EQ(odd.tip(1).size(), TipsOfTheDay::MaxTipLength);
    EXPECT_TRUE(odd.tip(2).endsWith(QStringLiteral(" porada")));
}

TEST(TipsOfTheDay, TheShippedFileBeginsWithTheBuiltInTipsAndAddsMore)
{
    // Reads the tips file that ships next to the program. It must hold at least 25 tips and start
    // with the built-in ones in the same order.
    const TipsOfTheDay shipped = TipsOfTheDay::fromFile(ProgramFolder() + QLatin1String(TipsOfTheDay::FileName));
    ASSERT_GE(shipped.count(), 25);
    const QStringList builtIn = TipsOfTheDay::builtIn();
    for (int i = 0; i < builtIn.size(); ++i)
        EXPECT_EQ(shipped.tip(i + 1), builtIn[i]) << "tip " << i + 1;
    QStringList seen;
    for (int i = 1; i <= shipped.count(); ++i) {
        const QString tip = shipped.tip(i);
        EXPECT_FALSE(seen.contains(tip)) << "tip " << i << " repeats";
        // Every tip must end in '.' or '!', and no tip may appear twice.
        EXPECT_TRUE(tip.endsWith(QLatin1Char('.')) || tip.endsWith(QLatin1Char('!'))) << "tip " << i;
        seen.append(tip);
    }
}

TEST_F(TipWindowTest, EachShowingAndNextTipAdvanceTheStoredNumber)
{
    // 8 is the last of the eight built-in tips, so the first showing wraps to tip 1 and stores 1.
    settings.ostatniaPorada = 8;
    TPoradaDnia *window = TPoradaDnia::showFor(owner, settings, TipsOfTheDay());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Porada dnia"));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->shownTip(), 1);
    EXPECT_EQ(window->shownText(), TipsOfTheDay::builtIn()[0]);
    EXPECT_EQ(settings.ostatniaPorada, 1);

    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    EXPECT_EQ(window->shownTip(), 2);
    EXPECT_EQ(settings.ostatniaPorada, 2);

    // Asked again while open: the same window, the same tip.
    EXPECT_EQ(TPoradaDnia::showFor(owner, settings, TipsOfTheDay()), window);
    EXPECT_EQ(window->shownTip(), 2);

    // Closed and asked again: a new window with the next tip.
    QPointer<TPoradaDnia> first = window;
    QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    // The check goes through the QPointer, because the raw window pointer dangles once the window
    // is gone.
    ASSERT_TRUE(destroyed(first));
    TPoradaDnia *second = TPoradaDnia::showFor(owner, settings, TipsOfTheDay());
    EXPECT_EQ(second->shownTip(), 3);
    // After the first window is destroyed, the owner holds just the new one.
    EXPECT_EQ(owner->findChildren<TPoradaDnia *>().size(), 1);
}

// The check box means "don't show" and opens as the inverse of poradaDnia. Whatever key closes the
// window, poradaDnia ends as the inverse of the box's final state.
TEST_F(TipWindowTest, TheCheckBoxDecidesWhetherTheWindowShowsAtStart)
{
    struct Row
    {
        bool before;      // "Porada dnia" when the window opens
        bool tick;        // the check box as the user leaves it
        Qt::Key closeKey; // how the window is closed
        bool after;
    } rows[] = {
        {false, false, Qt::Key_Escape, true}, // unticked and closed: on again
        {true, true, Qt::Key_Return, false},
        {true, false, Qt::Key_Escape, true},
        {false, true, Qt::Key_Return, false},
    };
    for (const Row &row : rows) {
        settings.poradaDnia = row.before;
        QPointer<TPoradaDnia> window = TPoradaDnia::showFor(owner, settings, TipsOfTheDay());
        EXPECT_EQ(window->dontShowBox()->isChecked(), !row.before);
        window->dontShowBox()->setChecked(row.tick);
        // Focus moves to the close button so that Return closes the window; it does not land on
        // another button.
        window->closeButton()->setFocus();
        QTest::keyClick(window.data(), row.closeKey);
        ASSERT_TRUE(destroyed(window));
        EXPECT_EQ(settings.poradaDnia, row.after);
    }

    // Closed by the title bar.
    settings.poradaDnia = true;
    QPointer<TPoradaDnia> window = TPoradaDnia::showFor(owner, settings, TipsOfTheDay());
    window->dontShowBox()->setChecked(true);
    window->close();
    ASSERT_TRUE(destroyed(window));
    EXPECT_FALSE(settings.poradaDnia);
}

TEST_F(TipWindowTest, EveryControlHasAKeyboardPathAndAName)
{
    TPoradaDnia *window = TPoradaDnia::showFor(owner, settings, TipsOfTheDay());
    // Alt shortcuts reach only an active window, so the test waits until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->nextButton()->text(), QStringLiteral("&Następna porada >>"));
    // "&Następna porada >>" holds Alt+N, so the check box takes Alt+P.
    EXPECT_EQ(window->dontShowBox()->text(), QStringLiteral("Nie &pokazuj tego okienka przy starcie"));
    EXPECT_TRUE(window->closeButton()->isDefault());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Every widget the Tab key can reach must carry an accessible name; the object name is
        // printed to show which widget fails.
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }

    // A mnemonic presses its button as a click would, a moment later.
    const int before = window->shownTip();
    QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->shownTip() == before + 1; }, 2000));
    // Alt+P must flip the box whatever its starting state, so the test records the state first and
    // then waits for it to change.
    const bool ticked = window->dontShowBox()->isChecked();
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->dontShowBox()->isChecked() != ticked; }, 2000));
}
