/*
 * Drives the student data dialog TDaneUczniaWDN and its companion forms through real widgets. Each
 * test builds a dialog over a student of a small class, sets controls or sends keys and clicks,
 * then checks the recorded messages, the focused control, the visible tab and what was written
 * back to the student or to the config. The fixture resets the config and the remembered last
 * birth date before each test and resets the config again afterwards, so a setting such as the
 * PESEL check does not leak into later tests. Tests that check focus or popups call ShowActive
 * first; tests that only validate call accept() on a hidden dialog.
 */
#include "ClassFixture.h"
#include "MessageRecorder.h"
#include "TempEnv.h"
#include "TestSpellChecker.h"
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/Config.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "group/GroupOperations.h"
#include "mainwindow/students/BirthDateField.h"
#include "mainwindow/students/DeclensionForm.h"
#include "mainwindow/students/GroupDataForm.h"
#include "mainwindow/students/StudentDataForm.h"
#include "mainwindow/students/models/RememberedPlaces.h"
#include "widgets/LetterList.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QTabBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

using namespace werdana;
using namespace class_fixture;

namespace {

// Appends the PESEL check digit to ten digits: a weighted sum with weights 1,3,7,9 repeating, then
// (10 - sum % 10) % 10. For "1625041234" the sum is 130, so the digit is (10 - 0) % 10 = 0; the
// outer % 10 keeps it to one digit. For "1531230123" the sum is 77 and the digit is 3. The input
// must hold at least ten characters, each a decimal digit.
QString withCheckDigit(const QString &ten)
{
    static constexpr int weights[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += weights[i] * (ten.at(i).unicode() - '0');
    return ten + QString::number((10 - sum % 10) % 10);
}

// A PESEL of a girl born on 2016-05-04, and of a boy born on 2015-11-23.
const QString GirlPesel = withCheckDigit(QStringLiteral("1625041234"));
// These are computed once at static initialisation, so every test and every case table can share
// them.
const QString BoyPesel = withCheckDigit(QStringLiteral("1531230123"));

// Each test gets a fresh config, a small class in group and one newly added, empty student in
// student, which add-mode dialogs are opened on.
class StudentDialogTest : public ::testing::Test
{
protected:
    // First, so that the application exists before any widget member.
    MainWindowEnv env;

    // TestApp() runs before the config is touched. SmallClass() supplies the other students whose
    // numbers the conflict cases collide with. The last birth date is pinned to 2016-05-04 because
    // fillRequired sets no date and the tests expect that day to be stored.
    StudentDialogTest()
    {
        TestApp();
        Cfg() = ConfigVariables();
        MainConfig().Close();
        group = SmallClass();
        student = AddStudent(*group);
        TDaneUczniaWDN::SetLastBirthDate(QDate(2016, 5, 4));
    }
    // Resets the config after the test too, since cases write to it (sprawdzajPesel, remembered
    // places).
    ~StudentDialogTest() override
    {
        Cfg() = ConfigVariables();
        MainConfig().Close();
    }

    // qobject_cast yields null when the control for the field is of another type, so a caller can
    // fall back from edit() to box(), as the spell-check test does.
    static QLineEdit *edit(TDaneUczniaWDN &d, PersonalField f) { return qobject_cast<QLineEdit *>(d.fieldControl(f)); }
    static QComboBox *box(TDaneUczniaWDN &d, PersonalField f) { return qobject_cast<QComboBox *>(d.fieldControl(f)); }

    // Fills what a new student must have.
    static void fillRequired(TDaneUczniaWDN &d)
    {
        // fillRequired fills surname, first name, sex and birthplace. The birth date comes from
        // the last birth date shown by the date field, so a confirmed dialog stores 2016-05-04
        // unless a case changes it.
        edit(d, PdNazwisko)->setText(QStringLiteral("Wiśniewska"));
        edit(d, PdImie)->setText(QStringLiteral("Łucja"));
        d.sexBox()->setCurrentIndex(SexFemale);
        box(d, PdMiejsceUrodzenia)->setEditText(QStringLiteral("Gdańsk"));
    }

    // Collects every message the dialog shows, with its text, caption and buttons. It also answers
    // questions from the answers queue. Each case clears shown first.
    MessageRecorder messages;
    std::unique_ptr<TWerdana> group;
    // Declared after group, so it is destroyed before the group it was added to.
    std::unique_ptr<TUczen> student;
};

// Each case breaks exactly one rule on an otherwise valid add-mode dialog and clicks OK. The
// dialog must stay open with result 0 and show exactly one message. Focus must land on the
// offending control, and the tab holding that control must come forward.
TEST_F(StudentDialogTest, ConfirmingChecksEachRuleInTurn)
{
    struct Case
    {
        const char *what;
        std::function<void(TDaneUczniaWDN &)> change;
        QString message;
        QString caption;
        QString focusedName; // the control that gets the caret
        // Compared with tabs()->currentIndex() only when non-negative. Fields of the top part sit
        // outside the tab widget, so no tab is expected there.
        int tab;             // the tab shown, -1 for the top part
    };
    const QString missing = QStringLiteral("Brak wymaganej informacji");
    const Case cases[] = {
        {"register number of another student",
            [](TDaneUczniaWDN &d) { edit(d, PdNrWDzienniku)->setText(QStringLiteral("3")); },
            QStringLiteral("Podany numer w dzienniku jest już używany przez poniższego ucznia:\r\nJan Kowalski"),
            QStringLiteral("Informacja"), QStringLiteral("NrDziennika"), 0},
        {"evidence number of another student",
            [](TDaneUczniaWDN &d) { edit(d, PdNrEwidencyjny)->setText(QStringLiteral("E/2")); },
            QStringLiteral("Podany numer ewidencyjny jest już używany przez poniższego ucznia:\r\nJan Kowalski"),
            QStringLiteral("Informacja"), QStringLiteral("NrEwidencyjny"), 0},
        {"first conflict in group order wins",
            [](TDaneUczniaWDN &d) {
                // Both numbers collide, with different students. The expected message reports only
                // the register-number conflict, which the case name ties to group order.
                edit(d, PdNrEwidencyjny)->setText(QStringLiteral("E/2"));
                edit(d, PdNrWDzienniku)->setText(QStringLiteral("12"));
            },
            QStringLiteral("Podany numer w dzienniku jest już używany przez poniższego ucznia:\r\nZofia Nowak"),
            QStringLiteral("Informacja"), QStringLiteral("NrDziennika"), 0},
        {"first name", [](TDaneUczniaWDN &d) { edit(d, PdImie)->clear(); },
            QStringLiteral("Należy podać imię ucznia."), missing, QStringLiteral("Imie"), -1},
        {"surname", [](TDaneUczniaWDN &d) { edit(d, PdNazwisko)->clear(); },
            QStringLiteral("Należy podać nazwisko ucznia."), missing, QStringLiteral("Nazwisko"), -1},
        {"sex", [](TDaneUczniaWDN &d) { d.sexBox()->setCurrentIndex(-1); }, QStringLiteral("Należy podać płeć ucznia."),
            missing, QStringLiteral("Plec"), -1},
        {"birthplace", [](TDaneUczniaWDN &d) { box(d, PdMiejsceUrodzenia)->setEditText(QString()); },
            QStringLiteral("Należy podać miejsce urodzenia ucznia."), missing, QStringLiteral("MiejsceUrodzenia"), -1},
        {"PESEL with a wrong check digit",
            [](TDaneUczniaWDN &d) { edit(d, PdPesel)->setText(GirlPesel.left(10) + QString::number((GirlPesel.right(1).toInt() + 1) % 10)); },
            QStringLiteral("Nieprawidłowy numer PESEL."), QString(), QStringLiteral("Pesel"), 3},
        {"PESEL of ten digits", [](TDaneUczniaWDN &d) { edit(d, PdPesel)->setText(GirlPesel.left(10)); },
            QStringLiteral("Nieprawidłowy numer PESEL."), QString(), QStringLiteral("Pesel"), 3},
        {"postal code typed in part", [](TDaneUczniaWDN &d) { edit(d, PdKodPocztowy)->setText(QStringLiteral("31-1")); },
            QStringLiteral("Kod pocztowy należy podać w całości, w postaci 00-000."), QStringLiteral("Informacja"),
            QStringLiteral("KodPocztowy"), 1},
    };
    // A new dialog per case, so state from a previous case, such as a changed tab or focus, cannot
    // hide a failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        TDaneUczniaWDN dialog(*student, true, *group);
        // Focus is asserted below, and QApplication::focusWidget() needs an active window to
        // report it.
        ASSERT_TRUE(ShowActive(dialog));
        fillRequired(dialog);
        c.change(dialog);
        dialog.okButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        // result() is 0 because neither accept nor reject finished.
        EXPECT_EQ(dialog.result(), 0);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].caption, c.caption);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focusedName);
        if (c.tab >= 0) {
            EXPECT_EQ(dialog.tabs()->currentIndex(), c.tab);
        }
        // The fixture student starts with an empty surname. If it is still empty after a refused
        // confirm, no field was written before validation failed.
        EXPECT_TRUE(student->pd(PdNazwisko).empty()) << "nothing is written before every check passed";
    }
}

// Each case uses a student of its own, fills the required fields, makes one change and calls
// accept() directly. The result must be Confirmed with no message, and surname, birth date, sex
// and voivodeship must be written.
TEST_F(StudentDialogTest, ValidInputIsAcceptedAndWrittenBack)
{
    struct Case
    {
        const char *what;
        bool checkPesel;
        std::function<void(TDaneUczniaWDN &)> change;
    };
    const Case cases[] = {
        {"a valid PESEL", true, [](TDaneUczniaWDN &d) { edit(d, PdPesel)->setText(GirlPesel); }},
        {"any text with the check off", false,
            [](TDaneUczniaWDN &d) { edit(d, PdPesel)->setText(QStringLiteral("123")); }},
        {"register number with a blank differs from 3", true,
            [](TDaneUczniaWDN &d) { edit(d, PdNrEwidencyjny)->setText(QStringLiteral("E/2 ")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        // The fixture destructor resets this setting, so it cannot leak into other tests.
        Cfg().sprawdzajPesel = c.checkPesel;
        // A fresh student per case. Earlier confirmed students in the group then never hold the
        // values a later case types.
        auto fresh = AddStudent(*group);
        TDaneUczniaWDN dialog(*fresh, true, *group);
        fillRequired(dialog);
        c.change(dialog);
        // accept() runs the same checks as the OK button, so no window needs to be shown.
        dialog.accept();
        EXPECT_EQ(dialog.result(), TDaneUczniaWDN::Confirmed);
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fresh->pd(PdNazwisko), w(QStringLiteral("Wiśniewska")));
        EXPECT_EQ(fresh->pd(PdDataUrodzenia), "2016-05-04");
        EXPECT_EQ(fresh->sex, SexFemale);
        // No voivodeship was chosen, and 0 is what gets stored.
        EXPECT_EQ(fresh->voivodeship, 0);
    }

    // Digits only where the Part says so.
    TDaneUczniaWDN dialog(*student, true, *group);
    // keyClicks sends real key events, so the letter is dropped by the field's input filter: "1a2"
    // becomes "12". setText() would bypass such a filter.
    for (PersonalField f : {PdNrWDzienniku, PdNrLokalu, PdPesel}) {
        QTest::keyClicks(edit(dialog, f), QStringLiteral("1a2"));
        EXPECT_EQ(edit(dialog, f)->text(), QStringLiteral("12"));
    }
    // The house number takes letters, so "12a" stays as typed.
    QTest::keyClicks(edit(dialog, PdNrDomu), QStringLiteral("12a"));
    EXPECT_EQ(edit(dialog, PdNrDomu)->text(), QStringLiteral("12a"));
}

// Types each text key by key into the birth date field and leaves it with Tab before OK. An empty
// stored value marks a text that must be refused. The accepted cases show full dashed, dotted and
// eight-digit forms, plus a dashed form without leading zeros. The refused cases show impossible
// days and partial dates.
TEST_F(StudentDialogTest, BirthDatesAreTypedKeyByKeyAsTheTeacherReadsThem)
{
    struct Case
    {
        QString typed;
        std::string stored; // empty: refused
    };
    const Case cases[] = {
        {QStringLiteral("2018-05-14"), "2018-05-14"},
        {QStringLiteral("14.05.2018"), "2018-05-14"},
        {QStringLiteral("20180514"), "2018-05-14"},
        {QStringLiteral("14052018"), "2018-05-14"},
        {QStringLiteral("2018-5-4"), "2018-05-04"},
        {QStringLiteral("2018-02-30"), ""},
        {QStringLiteral("31.04.2018"), ""},
        {QStringLiteral("2018-05"), ""},
        {QStringLiteral("14.05."), ""},
        {QStringLiteral("1405"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.shown.clear();
        auto fresh = AddStudent(*group);
        TDaneUczniaWDN dialog(*fresh, true, *group);
        ASSERT_TRUE(ShowActive(dialog));
        fillRequired(dialog);
        QLineEdit *born = edit(dialog, PdDataUrodzenia);
        ASSERT_NE(born, nullptr);
        // selectAll() makes the typed keys replace the date already shown, which is the last birth
        // date.
        born->setFocus();
        born->selectAll();
        QTest::keyClicks(born, c.typed);
        // Tab leaves the field first, so the typed text is interpreted on exit before OK runs the
        // checks.
        QTest::keyClick(born, Qt::Key_Tab);
        dialog.okButton()->click();
        if (c.stored.empty()) {
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(messages.shown.size(), 1);
            // Only the start of the text is fixed, so the rest of the message may vary with the
            // input.
            EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Nieprawidłowa data urodzenia")));
            EXPECT_EQ(QApplication::focusWidget(), born);
            // A refused text must not be turned into some nearby valid day and stored.
            EXPECT_TRUE(fresh->pd(PdDataUrodzenia).empty()) << "no other day is stored in its place";
        } else {
            EXPECT_EQ(dialog.result(), TDaneUczniaWDN::Confirmed)
                << messages.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(fresh->pd(PdDataUrodzenia), c.stored);
            // A confirmed date also becomes the remembered last birth date, which a later add-mode
            // dialog shows.
            EXPECT_EQ(TDaneUczniaWDN::LastBirthDate(), TextToDate(QString::fromStdString(c.stored)));
        }
    }

    // The calendar is one key away and puts the picked day in the field.
    TDaneUczniaWDN dialog(*student, true, *group);
    ASSERT_TRUE(ShowActive(dialog));
    dialog.birthDateEdit()->setFocus();
    // Alt+Down opens the date field's calendar popup.
    QTest::keyClick(dialog.birthDateEdit(), Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget *calendar = dialog.birthDateEdit()->calendar();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), TDaneUczniaWDN::LastBirthDate()) << "the day the field shows";
    calendar->setSelectedDate(QDate(2016, 5, 20));
    // The signal is emitted by hand to stand for the user picking the day. This must close the
    // popup and write the day into the field as yyyy-MM-dd.
    emit calendar->activated(calendar->selectedDate());
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(dialog.birthDateEdit()->text(), QStringLiteral("2016-05-20"));
}

// Every visible tab must lie fully inside the tab bar, which fails if the bar needs scroll arrows.
// Each tab must also be at least as wide as its caption text.
TEST_F(StudentDialogTest, EveryTabCaptionShowsWhole)
{
    TDaneUczniaWDN dialog(*student, true, *group);
    ASSERT_TRUE(ShowActive(dialog));
    QTabBar *bar = dialog.tabs()->tabBar();
    int shown = 0;
    for (int i = 0; i < bar->count(); ++i) {
        // Hidden tabs have no meaningful rect, so only visible ones are measured and counted.
        if (!bar->isTabVisible(i))
            continue;
        ++shown;
        SCOPED_TRACE(bar->tabText(i).toStdString());
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << "behind the scroll arrows";
        QString caption = bar->tabText(i);
        // '&' only marks the mnemonic and is not drawn, so it is removed before the caption is
        // measured.
        caption.remove(QLatin1Char('&'));
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(caption)) << "elided";
    }
    // In add mode five tabs show, including the data protection tab at index 4, which edit mode
    // hides when there is nothing to show.
    EXPECT_EQ(shown, 5) << "the data protection tab shows in add mode";
}

// Opens students[1] in edit mode. Its register number 3 is the value the conflict case above
// types. Confirming must not report the student as clashing with itself.
TEST_F(StudentDialogTest, OwnNumbersOfTheEditedStudentAreAccepted)
{
    TUczen &kowalski = *group->students[1];
    TDaneUczniaWDN dialog(kowalski, false, *group);
    EXPECT_EQ(edit(dialog, PdNrWDzienniku)->text(), QStringLiteral("3"));
    // isVisibleTo checks visibility relative to the dialog, so it works without showing the
    // window. The add-another button exists only in add mode.
    EXPECT_FALSE(dialog.addAnotherButton()->isVisibleTo(&dialog));
    dialog.accept();
    EXPECT_EQ(dialog.result(), TDaneUczniaWDN::Confirmed);
    EXPECT_TRUE(messages.shown.empty());
}

// A PESEL whose date or sex disagrees with the dialog makes it ask a Yes/No/Cancel question for
// each disagreement. Yes takes the PESEL value, No keeps the typed one, and Cancel returns to the
// dialog with nothing written. In the "both asked" case the date question comes first, answered
// Yes, then the sex question, answered No, so the PESEL date and the typed female sex are stored.
TEST_F(StudentDialogTest, PeselThatDisagreesWithDateOrSexAsks)
{
    struct Case
    {
        const char *what;
        QString pesel;
        int sex;
        std::deque<MessageResult> answers;
        int questions;
        bool confirmed;
        QString storedDate;
        int storedSex;
    };
    const Case cases[] = {
        {"agreeing", GirlPesel, SexFemale, {}, 0, true, QStringLiteral("2016-05-04"), SexFemale},
        {"date corrected", BoyPesel, SexMale, {MessageResult::Yes}, 1, true, QStringLiteral("2015-11-23"), SexMale},
        {"date kept", BoyPesel, SexMale, {MessageResult::No}, 1, true, QStringLiteral("2016-05-04"), SexMale},
        {"back to the dialog", BoyPesel, SexMale, {MessageResult::Cancel}, 1, false, QString(), SexUnknown},
        {"sex corrected", GirlPesel, SexMale, {MessageResult::Yes}, 1, true, QStringLiteral("2016-05-04"), SexFemale},
        {"both asked", BoyPesel, SexFemale, {MessageResult::Yes, MessageResult::No}, 2, true,
            QStringLiteral("2015-11-23"), SexFemale},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        messages.answers = c.answers;
        // Reset per case, because a confirmed case updates the last birth date and the next case's
        // dialog shows that remembered day.
        TDaneUczniaWDN::SetLastBirthDate(QDate(2016, 5, 4));
        auto fresh = AddStudent(*group);
        TDaneUczniaWDN dialog(*fresh, true, *group);
        fillRequired(dialog);
        dialog.sexBox()->setCurrentIndex(c.sex);
        edit(dialog, PdPesel)->setText(c.pesel);
        dialog.accept();
        // Confirmed is required only when c.confirmed holds. A Cancel answer leaves the dialog
        // unconfirmed.
        EXPECT_EQ(dialog.result() == TDaneUczniaWDN::Confirmed, c.confirmed);
        ASSERT_EQ(messages.shown.size(), c.questions);
        for (const ShownMessage &m : messages.shown) {
            EXPECT_EQ(m.caption, QStringLiteral("Pytanie"));
            EXPECT_EQ(m.buttons, MessageButtons::YesNoCancel);
        }
        if (c.questions > 0) {
            // The first question is about sex only when the PESEL is the girl's and the sex chosen
            // is male, where only the sex disagrees. In every other asking case the date is asked
            // first. BoyPesel encodes 2015-11-23, against the 2016-05-04 shown.
            EXPECT_TRUE(messages.shown[0].text.contains(c.sex == SexMale && c.pesel == GirlPesel
                    ? QStringLiteral("Płeć zapisana w numerze PESEL (K)")
                    : QStringLiteral("Data urodzenia zapisana w numerze PESEL (2015-11-23)")))
                << messages.shown[0].text.toStdString();
        }
        EXPECT_EQ(QString::fromStdString(fresh->pd(PdDataUrodzenia)), c.storedDate);
        EXPECT_EQ(fresh->sex, c.storedSex);
    }
}

// Edit mode shows the student's stored values in the date field, postal code, sex box, voivodeship
// box and annotation box. The data protection tab shows only once the student has such data. Add
// mode shows defaults for a new entry.
TEST_F(StudentDialogTest, OpeningShowsTheStudentAndTheAddModeExtras)
{
    TUczen &nowak = *group->students[0];
    nowak.pd(PdDataUrodzenia) = "2015-02-03";
    nowak.pd(PdKodPocztowy) = "31-150";
    nowak.voivodeship = VoivodeshipUnknown;
    nowak.annotation = true;
    {
        TDaneUczniaWDN dialog(nowak, false, *group);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dane ucznia"));
        EXPECT_EQ(dialog.birthDateEdit()->date(), QDate(2015, 2, 3));
        EXPECT_EQ(edit(dialog, PdKodPocztowy)->text(), QStringLiteral("31-150"));
        EXPECT_EQ(dialog.sexBox()->currentText(), QStringLiteral("K"));
        // The stored VoivodeshipUnknown shows as index 0 in the box.
        EXPECT_EQ(dialog.voivodeshipBox()->currentIndex(), 0);
        EXPECT_TRUE(dialog.annotationBox()->isChecked());
        // Tab 4 is the data protection tab. In edit mode it stays hidden while the student has no
        // data protection values, and showing it needs only PdZrodloDanych to be set.
        EXPECT_FALSE(dialog.tabs()->isTabVisible(4)) << "no data protection values: tab hidden";
        EXPECT_GE(dialog.minimumWidth(), 368);
        EXPECT_GE(dialog.minimumHeight(), 430);
    }
    nowak.pd(PdZrodloDanych) = "od rodzica";
    {
        TDaneUczniaWDN dialog(nowak, false, *group);
        EXPECT_TRUE(dialog.tabs()->isTabVisible(4));
    }

    TDaneUczniaWDN add(*student, true, *group);
    EXPECT_TRUE(add.addAnotherButton()->isVisibleTo(&add));
    EXPECT_EQ(add.birthDateEdit()->date(), QDate(2016, 5, 4)) << "the last birth date entered";
    EXPECT_EQ(add.sexBox()->currentIndex(), -1);
    // Only the first ten characters are compared, since the entry stamp may carry more than the
    // date.
    EXPECT_EQ(edit(add, PdDataWprowadzenia)->text().left(10), DateToText(QDate::currentDate()));
    EXPECT_TRUE(edit(add, PdDataWprowadzenia)->isReadOnly());
    EXPECT_EQ(edit(add, PdIdentyfikatorUzytkownika)->text(), WindowsUserName());
    EXPECT_EQ(edit(add, PdZrodloDanych)->text(), QStringLiteral("od osoby, której dane dotyczą"));
    // The field shows "-" while empty, but entry() must report the field empty, so the separator
    // alone is never stored.
    EXPECT_EQ(edit(add, PdKodPocztowy)->text(), QStringLiteral("-"));
    EXPECT_TRUE(add.entry().field(PdKodPocztowy).isEmpty());
}

// The dialog's own captions keep their keys; a caption added beside them
// takes a key nothing else in the dialog uses.
TEST_F(StudentDialogTest, AddedMnemonicsNeverTakeTheKeyOfAnother)
{
    // These captions, with the mnemonic keys they hold, must all appear in the dialog. Any other
    // caption with a mnemonic must use a key that no other caption in the dialog uses.
    const QStringList given{QStringLiteral("&Nazwisko"), QStringLiteral("&Imię"), QStringLiteral("Dru&gie imię"),
        QStringLiteral("Nr &ewidencyjny"), QStringLiteral("Ewiden&cja"), QStringLiteral("Nr &dziennika"),
        QStringLiteral("&Ulica"), QStringLiteral("&Adres"), QStringLiteral("Nr &domu"), QStringLiteral("Nr &lok."),
        QStringLiteral("Tele&fon"), QStringLiteral("Dane &rodziców"), QStringLiteral("Imię &ojca"),
        QStringLiteral("Imię &matki"), QStringLiteral("PE&SEL"), QStringLiteral("Dane doda&tkowe"),
        QStringLiteral("T&elefon 2"), QStringLiteral("Nr &polisy"), QStringLiteral("Nr &legitymacji"),
        QStringLiteral("P&oradnia"), QStringLiteral("&Data wpisu:"), QStringLiteral("&Osoba wprowadzająca dane:"),
        QStringLiteral("Adnotac&ja na świadectwie o lekkim upośledzeniu umysłowym"),
        QStringLiteral("Dodaj &kolejnego ucznia"), QStringLiteral("Prz&ypadki")};
    // Returns the lower-cased character after the first '&' that is followed by a character other
    // than '&', or a null QChar when there is none. For example, "Dru&gie imię" gives 'g'.
    const auto key = [](const QString &caption) {
        const int at = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        return at < 0 ? QChar() : caption.at(at + 1).toLower();
    };

    // Labels, buttons and tab texts together cover every caption that can carry a mnemonic.
    TDaneUczniaWDN dialog(*student, true, *group);
    QStringList captions;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        captions << label->text();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        captions << button->text();
    for (int i = 0; i < dialog.tabs()->count(); ++i)
        captions << dialog.tabs()->tabText(i);

    for (const QString &caption : given)
        EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
    for (const QString &caption : captions) {
        // Captions from the given list are exempt, since they keep their keys. Captions without a
        // mnemonic have nothing to clash.
        if (given.contains(caption) || key(caption).isNull())
            continue;
        // Captions with identical text are skipped by the != test, so only differing captions are
        // compared.
        for (const QString &other : captions)
            if (other != caption)
                EXPECT_NE(key(other), key(caption)) << caption.toStdString() << " and " << other.toStdString();
    }
}

// Checks the keyboard aids in one add-mode dialog, each step relying on the state left by the
// previous one: where the caret starts, where Enter moves it, the capitals added on leaving a
// field, what a PESEL fills in, and Ctrl+Enter confirming. The student written at the end has the
// PESEL date and the place typed earlier.
TEST_F(StudentDialogTest, TypingAids)
{
    TDaneUczniaWDN dialog(*student, true, *group);
    ASSERT_TRUE(ShowActive(dialog));
    // The caret starts in the first empty required field.
    EXPECT_EQ(QApplication::focusWidget(), dialog.fieldControl(PdNazwisko));

    // Enter moves on; a name gets its capital when left the first time only.
    edit(dialog, PdNazwisko)->setText(QStringLiteral("zając"));
    // Enter moves to the next field without closing the dialog. On this first exit the surname
    // gets its capital.
    QTest::keyClick(edit(dialog, PdNazwisko), Qt::Key_Return);
    EXPECT_EQ(edit(dialog, PdNazwisko)->text(), QStringLiteral("Zając"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.fieldControl(PdImie));
    EXPECT_TRUE(dialog.isVisible());
    edit(dialog, PdNazwisko)->setFocus();
    edit(dialog, PdNazwisko)->setText(QStringLiteral("von Zając"));
    // The surname is left a second time, so no capital is added and "von" stays lower case.
    QTest::keyClick(edit(dialog, PdNazwisko), Qt::Key_Return);
    EXPECT_EQ(edit(dialog, PdNazwisko)->text(), QStringLiteral("von Zając"));

    // Place boxes get a capital at every exit.
    box(dialog, PdMiejsceUrodzenia)->setFocus();
    // Place boxes capitalise on every exit, unlike names: "łódź" becomes "Łódź".
    box(dialog, PdMiejsceUrodzenia)->setEditText(QStringLiteral("łódź"));
    QTest::keyClick(box(dialog, PdMiejsceUrodzenia), Qt::Key_Return);
    EXPECT_EQ(box(dialog, PdMiejsceUrodzenia)->currentText(), QStringLiteral("Łódź"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.voivodeshipBox());

    // From the last field of the top part Enter goes on to the first tab.
    QTest::keyClick(dialog.voivodeshipBox(), Qt::Key_Return);
    // From the voivodeship box, the last control of the top part, Enter goes to the evidence
    // number on the first tab.
    EXPECT_EQ(QApplication::focusWidget(), dialog.fieldControl(PdNrEwidencyjny));
    // ... and from the last field of a tab to the next tab.
    edit(dialog, PdNrWDzienniku)->setFocus();
    // The register number is the last field of tab 0, so Enter switches to tab 1 and focuses its
    // street field.
    QTest::keyClick(edit(dialog, PdNrWDzienniku), Qt::Key_Return);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog.fieldControl(PdUlica));

    // A valid PESEL fills the sex not chosen yet and the untouched birth date.
    edit(dialog, PdPesel)->setFocus();
    // Typed key by key and left with Enter. Sex was still unset and the date untouched, so both
    // are taken from the PESEL: male, 2015-11-23.
    QTest::keyClicks(edit(dialog, PdPesel), BoyPesel);
    QTest::keyClick(edit(dialog, PdPesel), Qt::Key_Return);
    EXPECT_EQ(dialog.sexBox()->currentIndex(), SexMale);
    EXPECT_EQ(dialog.birthDateEdit()->date(), QDate(2015, 11, 23));

    // Ctrl+Enter confirms from anywhere.
    edit(dialog, PdImie)->setText(QStringLiteral("Kuba"));
    // Ctrl+Enter confirms from any field, here the phone field on another tab.
    QTest::keyClick(edit(dialog, PdTelefon), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialog.result(), TDaneUczniaWDN::Confirmed);
    EXPECT_EQ(student->pd(PdMiejsceUrodzenia), w(QStringLiteral("Łódź")));
    // The birth date filled from the PESEL becomes the remembered last birth date once confirmed.
    EXPECT_EQ(TDaneUczniaWDN::LastBirthDate(), QDate(2015, 11, 23));
}

// A confirmed dialog stores the birthplace capitalised and records both places in their own config
// sections. The next dialog lists them in its boxes without preselecting them.
TEST_F(StudentDialogTest, ConfirmedPlacesAreRememberedAndOffered)
{
    TDaneUczniaWDN first(*student, true, *group);
    fillRequired(first);
    box(first, PdMiejsceUrodzenia)->setEditText(QStringLiteral("zakopane"));
    box(first, PdMiejscowosc)->setEditText(QStringLiteral("Nowy Targ"));
    first.accept();
    ASSERT_EQ(first.result(), TDaneUczniaWDN::Confirmed);
    EXPECT_EQ(student->pd(PdMiejsceUrodzenia), "Zakopane");
    // The birthplace list holds the capitalised form, not the lower-case text typed.
    EXPECT_EQ(RememberedPlaces(MainConfig(), QString::fromUtf8(BirthplacesSection)),
        QStringList({QStringLiteral("Zakopane")}));
    EXPECT_EQ(RememberedPlaces(MainConfig(), QString::fromUtf8(ResidencesSection)),
        QStringList({QStringLiteral("Nowy Targ")}));

    auto next = AddStudent(*group);
    TDaneUczniaWDN second(*next, true, *group);
    // The remembered place is offered as the first item, while the edit text stays empty so
    // nothing is filled in unasked.
    EXPECT_EQ(box(second, PdMiejsceUrodzenia)->findText(QStringLiteral("Zakopane")), 0);
    EXPECT_EQ(box(second, PdMiejsceUrodzenia)->currentText(), QString());
    EXPECT_EQ(box(second, PdMiejscowosc)->findText(QStringLiteral("Nowy Targ")), 0);
}

// The letters list inserts the chosen character at the caret of the field that had focus before
// the button was clicked. It then closes and gives focus back to that field.
TEST_F(StudentDialogTest, LettersGoIntoTheFieldThatHadTheCaret)
{
    TDaneUczniaWDN dialog(*student, true, *group);
    ASSERT_TRUE(ShowActive(dialog));
    edit(dialog, PdNazwisko)->setText(QStringLiteral("Mller"));
    edit(dialog, PdNazwisko)->setFocus();
    // With the caret after "M", "ü" lands at index 1, giving "Müller".
    edit(dialog, PdNazwisko)->setCursorPosition(1);
    dialog.lettersButton()->click();
    ASSERT_TRUE(dialog.letterList()->isVisible());
    // The row is looked up by the letter, so the test does not depend on the order of
    // LetterList::Letters().
    const int row = int(LetterList::Letters().indexOf(QStringLiteral("ü")));
    QTest::mouseClick(dialog.letterList()->viewport(), Qt::LeftButton, {},
        dialog.letterList()->visualItemRect(dialog.letterList()->item(row)).center());
    EXPECT_FALSE(dialog.letterList()->isVisible());
    EXPECT_EQ(edit(dialog, PdNazwisko)->text(), QStringLiteral("Müller"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.fieldControl(PdNazwisko));
}

// The declension form starts from the student's existing name forms, filling the remaining cases
// with empty text. applyTo replaces the whole list with one entry per case, six in all.
TEST_F(StudentDialogTest, DeclensionReplacesTheNameFormsAtOnce)
{
    TUczen &nowak = *group->students[0];
    nowak.nameForms.push_back(std::make_unique<TSerialString>(w(QStringLiteral("Zosia"))));
    TPrzypadkiForm form(nowak, QStringLiteral("Zofia"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Odmiana przez przypadki"));
    EXPECT_EQ(form.caseEdit(0)->text(), QStringLiteral("Zosia"));
    EXPECT_EQ(form.caseEdit(5)->text(), QString());
    const QStringList forms = {QStringLiteral("Zosia"), QStringLiteral("Zosi"), QStringLiteral("Zosi"),
        QStringLiteral("Zosię"), QStringLiteral("Zosią"), QStringLiteral("Zosi")};
    for (int i = 0; i < 6; ++i)
        form.caseEdit(i)->setText(forms[i]);
    // The single existing form is replaced, not appended to, so the size becomes exactly 6.
    form.applyTo(nowak);
    ASSERT_EQ(nowak.nameForms.size(), 6u);
    EXPECT_EQ(nowak.nameForms[3]->Tekst, w(QStringLiteral("Zosię")));

    // No forms yet: the first name typed is offered as the nominative.
    TPrzypadkiForm fresh(*student, QStringLiteral("Łucja"));
    // Without stored forms, the first name passed in fills case 0.
    EXPECT_EQ(fresh.caseEdit(0)->text(), QStringLiteral("Łucja"));
}

// Fields of free text underline a misspelt word; names, places, numbers and
// codes are not checked.
TEST_F(StudentDialogTest, OnlyFreeTextFieldsAreSpellChecked)
{
    // The test is skipped when no Polish dictionary is available, since the underline then cannot
    // appear.
    TestSpellChecker checker;
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    TDaneUczniaWDN dialog(*student, true, *group);
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    const std::pair<PersonalField, bool> cases[] = {
        {PdPoradnia, true}, {PdZrodloDanych, true}, {PdNazwisko, false}, {PdImie, false}, {PdDrugieImie, false},
        {PdMiejsceUrodzenia, false}, {PdUlica, false}, {PdMiejscowosc, false}, {PdImieOjca, false},
        {PdImieMatki, false}, {PdNrPolisy, false}, {PdNrLegitymacji, false},
    };
    for (const auto &[field, checked] : cases) {
        SCOPED_TRACE(PersonalDataLabels()[std::size_t(field)].toStdString());
        // A field is either a line edit or an editable combo box; the box's line edit carries the
        // spelling underline.
        QLineEdit *line = edit(dialog, field) ? edit(dialog, field) : box(dialog, field)->lineEdit();
        ASSERT_NE(line, nullptr);
        // Its tab shown, so that the box has its size.
        for (QWidget *w = line; w; w = w->parentWidget())
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        // Lets the tab switch and layout take effect before the text is set and the underline is
        // checked.
        QCoreApplication::processEvents();
        // A misspelt word, so an underline appears exactly where the field is spell-checked.
        line->setText(QStringLiteral("wspułpracuje"));
        EXPECT_EQ(ShowsSpellingUnderline(*line), checked);
    }

    // The group's name is the teacher's description; the assessor is a name.
    TDaneGrupy groupData(*group);
    groupData.show();
    // The group name is spell-checked: the misspelt text is underlined and the corrected text is
    // not.
    groupData.nameEdit()->setText(QStringLiteral("Klasa pierfsza"));
    EXPECT_TRUE(ShowsSpellingUnderline(*groupData.nameEdit()));
    groupData.nameEdit()->setText(QStringLiteral("Klasa pierwsza"));
    EXPECT_FALSE(ShowsSpellingUnderline(*groupData.nameEdit()));
    // The assessor field is not checked, so even a made-up word gets no underline.
    groupData.assessorEdit()->setText(QStringLiteral("Wspułpracujewska"));
    EXPECT_FALSE(ShowsSpellingUnderline(*groupData.assessorEdit()));
}

} // namespace
