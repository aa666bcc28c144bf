/*
 * Tests the student chooser. ChooserOrder sorts entries, each given as a source index and a
 * Windows-1250 name, in Polish alphabetical order without regard to case, keeps equal names in
 * their given order, and maps each source index to its place. The dialog lists the names in that
 * order and enables OK only while some item is ticked. It answers CzyWybrany and isChosen by
 * source index, so a tick on one of several namesakes counts only for its own student. Other cases
 * cover the modal choose call, keyboard access and accessible names, resizing, and the group
 * variant indexed by position in a group.
 */
#include "WidgetTestApp.h"

#include "core/Win1250.h"
#include "group/ChooserOrder.h"
#include "widgets/GroupStudentChooser.h"
#include "widgets/StudentChooserDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace werdana;

namespace {

// Builds entries the way the import supplies them, each name converted from a UTF-16 literal to
// Windows-1250 and paired with its source index.
std::vector<ChooserEntry> entries(std::initializer_list<std::pair<int, const char16_t *>> list)
{
    std::vector<ChooserEntry> out;
    for (const auto &[index, text] : list)
        out.push_back({index, ToWin1250(QString::fromUtf16(text))});
    return out;
}

// The class as the SOU import offers it: Polish letters, capitals and small
// letters mixed, three students named alike, one that could not be read
// (index 4 has no entry).
const std::vector<ChooserEntry> &Klasa()
{
    static const std::vector<ChooserEntry> klasa = entries({{0, u"Żak Ola"}, {1, u"zając Jan"},
        {2, u"Łuczak Ewa"}, {3, u"lis Tomasz"}, {5, u"Ćwik Adam"}, {6, u"Czarnecka Zofia"}, {7, u"Nowak Anna"},
        {8, u"nowak Anna"}, {9, u"Nowak Anna"}});
    return klasa;
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Finds a button by object name, not by caption, so lookups do not depend on the '&' in the text.
// Returns null when no button has that name.
QPushButton *buttonNamed(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

class StudentChooserTest : public ::testing::Test
{
protected:
    // The application exists before any widget a test makes.
    StudentChooserTest() { WidgetTestApp(); }
};

} // namespace

TEST_F(StudentChooserTest, ItemsAreSortedThePolishWayWithoutRegardToCaseAndKeepTheirSourceIndex)
{
    const ChooserOrder order(Klasa());
    // C comes before Ć, l before Ł and z before Ż, and small-letter "lis" and "zając" sort among
    // the capitals. The three "Nowak Anna" spellings keep source order 7, 8, 9.
    const QStringList sorted = {QStringLiteral("Czarnecka Zofia"), QStringLiteral("Ćwik Adam"), QStringLiteral("lis Tomasz"), QStringLiteral("Łuczak Ewa"),
        QStringLiteral("Nowak Anna"), QStringLiteral("nowak Anna"), QStringLiteral("Nowak Anna"), QStringLiteral("zając Jan"), QStringLiteral("Żak Ola")};
    QStringList texts;
    for (const ChooserOrder::Item &item : order.items())
        texts.append(item.text);
    EXPECT_EQ(texts, sorted);

    // Source index -> place; equal names keep their given order.
    const std::pair<int, int> places[] = {
        {0, 8}, {1, 7}, {2, 3}, {3, 2}, {4, -1}, {5, 1}, {6, 0}, {7, 4}, {8, 5}, {9, 6}, {10, -1}, {-1, -1}};
    // The unread 4, and 10 and -1 outside the class, all give -1. For example, source 0, "Żak
    // Ola", is last, at place 8.
    for (const auto &[index, place] : places)
        EXPECT_EQ(order.positionOf(index), place) << "index " << index;
    for (int place = 0; place < int(order.items().size()); ++place)
        EXPECT_EQ(order.positionOf(order.items()[std::size_t(place)].index), place);

    TWybierzUczniow chooser;
    chooser.DodajUczniow(Klasa());
    EXPECT_EQ(itemTexts(chooser.list()), sorted);
}

TEST_F(StudentChooserTest, OkIsEnabledExactlyWhileSomeoneIsTicked)
{
    TWybierzUczniow chooser;
    chooser.DodajUczniow(Klasa());
    chooser.show();
    QListWidget *list = chooser.list();
    QPushButton *ok = chooser.okButton();
    EXPECT_FALSE(ok->isEnabled());

    // Row 3 is "Łuczak Ewa". OK stays on while any one item is ticked, whichever it is.
    list->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(ok->isEnabled());
    list->item(5)->setCheckState(Qt::Checked);
    list->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(ok->isEnabled());
    list->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ok->isEnabled());

    QTest::mouseClick(buttonNamed(chooser, "Wszyscy"), Qt::LeftButton);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(buttonNamed(chooser, "Nikt"), Qt::LeftButton);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(ok->isEnabled());

    // Filled again: nothing ticked, OK off.
    list->item(0)->setCheckState(Qt::Checked);
    chooser.DodajUczniow(entries({{0, u"Nowak Anna"}}));
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(StudentChooserTest, AnEmptyChooserCanOnlyBeCancelled)
{
    TWybierzUczniow chooser;
    chooser.DodajUczniow({});
    chooser.show();
    EXPECT_EQ(chooser.list()->count(), 0);
    EXPECT_FALSE(chooser.okButton()->isEnabled());
    // Ticking all in an empty list ticks nothing, so OK stays off.
    chooser.WszyscyClick();
    EXPECT_FALSE(chooser.okButton()->isEnabled());
    EXPECT_FALSE(chooser.CzyWybrany(0));
}

TEST_F(StudentChooserTest, TheTickedItemAnswersForItsOwnSourceStudentAmongNamesakes)
{
    TWybierzUczniow chooser;
    chooser.DodajUczniow(Klasa());
    QListWidget *list = chooser.list();
    // The second "Nowak Anna" of the list is the source student 9.
    list->item(6)->setCheckState(Qt::Checked);
    // Rows 4 to 6 hold sources 7, 8 and 9 in stable order, so row 6's text alone could not tell
    // which source was ticked.
    list->item(0)->setCheckState(Qt::Checked); // Czarnecka, source 6
    // The loop also covers -1 and 10, outside the class, and 4, which has no entry.
    for (int index = -1; index <= 10; ++index)
        EXPECT_EQ(chooser.CzyWybrany(index), index == 9 || index == 6) << "index " << index;
    EXPECT_EQ(chooser.isChosen(9), chooser.CzyWybrany(9));
}

TEST_F(StudentChooserTest, ChooseShowsTheWindowAndReportsOkOrCancel)
{
    TWybierzUczniow chooser;
    StudentChooser &asInterface = chooser;

    // The timer, with the chooser as context, fires while choose waits for the window. Row 1 is
    // "Ćwik Adam", source 5, and clicking OK makes choose return true.
    QTimer::singleShot(0, &chooser, [&chooser] {
        chooser.list()->item(1)->setCheckState(Qt::Checked); // Ćwik, source 5
        QTest::mouseClick(chooser.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(asInterface.choose(Klasa()));
    EXPECT_TRUE(asInterface.isChosen(5));
    EXPECT_FALSE(asInterface.isChosen(0));

    // Escape cancels even with everyone ticked, so choose returns false.
    QTimer::singleShot(0, &chooser, [&chooser] {
        chooser.WszyscyClick();
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    EXPECT_FALSE(asInterface.choose(Klasa()));
}

TEST_F(StudentChooserTest, TheKeyboardReachesEveryControlAndEachHasItsCaptionAsName)
{
    TWybierzUczniow chooser;
    chooser.DodajUczniow(Klasa());
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybierz uczniów"));

    // Space ticks the current item; the mnemonics tick and untick all.
    chooser.list()->setFocus();
    chooser.list()->setCurrentRow(2);
    QTest::keyClick(chooser.list(), Qt::Key_Space);
    EXPECT_EQ(chooser.list()->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(chooser.okButton()->isEnabled());
    // A mnemonic presses its button as a click would, a moment later.
    QTest::keyClick(&chooser, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser.okButton()->isEnabled(); }, 2000));
    QTest::keyClick(&chooser, Qt::Key_W, Qt::AltModifier);
    // Alt+W matches "Zaznacz &wszystkich", and a tick on source 5 shows that everyone was ticked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.CzyWybrany(5); }, 2000));

    const QList<QWidget *> widgets = chooser.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QListWidget *>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(buttonNamed(chooser, "Wszyscy")->text(), QStringLiteral("Zaznacz &wszystkich"));
    EXPECT_EQ(buttonNamed(chooser, "Nikt")->text(), QStringLiteral("&Odznacz wszystkich"));
    EXPECT_EQ(buttonNamed(chooser, "Anuluj")->accessibleName(), QStringLiteral("Anuluj"));

    // The list grows with the window.
    const QSize listBefore = chooser.list()->size();
    // Growing the window by 200 × 150 must enlarge the list both ways.
    chooser.resize(chooser.size() + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_GT(chooser.list()->width(), listBefore.width());
    EXPECT_GT(chooser.list()->height(), listBefore.height());
    EXPECT_GE(chooser.minimumWidth(), 344);
}

TEST_F(StudentChooserTest, TheGroupChooserListsSurnameAndFirstNameByStudentIndex)
{
    TList<TUczen> students;
    for (const auto &[surname, name] : {std::pair{u"Wiśniewska", u"Zuzanna"}, std::pair{u"Adamczyk", u"Łukasz"},
             std::pair{u"Wiśniewska", u"Zuzanna"}}) {
        auto student = std::make_unique<TUczen>();
        student->pd(PdNazwisko) = ToWin1250(QString::fromUtf16(surname));
        student->pd(PdImie) = ToWin1250(QString::fromUtf16(name));
        students.push_back(std::move(student));
    }
    TWybierzUczniowWDN chooser;
    chooser.DodajUczniowGrupy(students);
    EXPECT_EQ(itemTexts(chooser.list()),
        (QStringList{QStringLiteral("Adamczyk Łukasz"), QStringLiteral("Wiśniewska Zuzanna"), QStringLiteral("Wiśniewska Zuzanna")}));
    // In sorted order, row 0 is Adamczyk (position 1), row 1 the first Wiśniewska (position 0) and
    // row 2 the second (position 2). Only position 2 counts as chosen, not its namesake at 0.
    chooser.list()->item(2)->setCheckState(Qt::Checked);
    EXPECT_FALSE(chooser.CzyWybrany(0));
    EXPECT_FALSE(chooser.CzyWybrany(1));
    EXPECT_TRUE(chooser.CzyWybrany(2));
}
