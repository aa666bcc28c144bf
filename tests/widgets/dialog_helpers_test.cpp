/*
 * Tests the helpers that data dialogs use: an edit that takes only digits, capitalising the first
 * letter, greying input fields, selecting a list item as a click would, and TEditString. It also
 * covers the letter list for inserting foreign letters. ShowLetters returns the control that had
 * the focus. The form must later hand that control to InsertLetter or HideLetters so the letter or
 * the focus goes back where the caret was. LetterForm supplies the controls a data dialog has, and
 * MessageRecorder catches the messages shown to the user.
 */
#include "MessageRecorder.h"
#include "WidgetTestApp.h"

#include "widgets/DialogHelpers.h"
#include "widgets/EditStringDialog.h"
#include "widgets/LetterList.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using namespace werdana;

namespace {

class DialogHelpersTest : public ::testing::Test
{
protected:
    // Widgets need the QApplication, so each test makes sure it exists first.
    DialogHelpersTest() { WidgetTestApp(); }
};

TEST_F(DialogHelpersTest, DigitsOnlyDropsEverythingButDigits)
{
    QLineEdit edit;
    DigitsOnly(&edit);
    // From "12a-3 4" only the digits 1, 2, 3 and 4 get through.
    QTest::keyClicks(&edit, QStringLiteral("12a-3 4"));
    // A letter outside ASCII, sent with no key code, is refused too.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("ż"), Qt::NoModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
    edit.clear();
    edit.insert(QStringLiteral("7x")); // pasting goes through the same check
    // The whole paste is dropped, not just the x, so "7x" leaves the cleared edit empty.
    EXPECT_EQ(edit.text(), QString());
}

TEST_F(DialogHelpersTest, CapitalizeFirstKeepsCaretAndSelection)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("ania"), QStringLiteral("Ania")},
        {QStringLiteral("łukasz"), QStringLiteral("Łukasz")},
        {QStringLiteral("źdźbło"), QStringLiteral("Źdźbło")},
        {QStringLiteral("Ola"), QStringLiteral("Ola")},
        {QStringLiteral("ßtraße"), QStringLiteral("ßtraße")}, // "SS" is not one letter
        {QStringLiteral("1a"), QStringLiteral("1a")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        QLineEdit edit(c.text);
        // The caret is put at 2, or at the end of a shorter text, and must stay there; for the
        // empty text that is 0.
        edit.setCursorPosition(qMin(2, int(c.text.size())));
        CapitalizeFirst(&edit);
        EXPECT_EQ(edit.text(), c.expected) << c.text.toStdString();
        EXPECT_EQ(edit.cursorPosition(), qMin(2, int(c.text.size()))) << c.text.toStdString();
    }

    QLineEdit selected(QStringLiteral("kowalska"));
    // A negative length selects backwards from position 5, so positions 2 to 5 ("wal") are
    // selected and the caret sits at 2.
    selected.setSelection(5, -3); // "wal", caret at its start
    CapitalizeFirst(&selected);
    EXPECT_EQ(selected.text(), QStringLiteral("Kowalska"));
    EXPECT_EQ(selected.selectedText(), QStringLiteral("wal"));
    // The caret stays at the selection's start, 2, after the text is rewritten.
    EXPECT_EQ(selected.cursorPosition(), 2);

    QComboBox place;
    place.setEditable(true);
    place.setEditText(QStringLiteral("świebodzin"));
    // Editable combo boxes get the same treatment as line edits.
    CapitalizeFirst(&place);
    EXPECT_EQ(place.currentText(), QStringLiteral("Świebodzin"));
}

TEST_F(DialogHelpersTest, SetControlEnabledGreysInputFieldsOnly)
{
    QLineEdit edit;
    EXPECT_TRUE(SetControlEnabled(&edit, false));
    EXPECT_FALSE(edit.isEnabled());
    // A disabled field takes the application's button colour as its base, so it looks greyed.
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base),
        QApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_TRUE(SetControlEnabled(&edit, true));
    EXPECT_TRUE(edit.isEnabled());
    // Enabling the field again gives it back the application's normal base colour.
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base),
        QApplication::palette().color(QPalette::Active, QPalette::Base));

    QPlainTextEdit memo;
    EXPECT_TRUE(SetControlEnabled(&memo, false));
    EXPECT_FALSE(memo.isEnabled());

    QPushButton button;
    // Controls that are not input fields are refused with false and left enabled.
    EXPECT_FALSE(SetControlEnabled(&button, false));
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(DialogHelpersTest, SelectListItemRunsTheClickHandler)
{
    QListWidget list;
    list.addItems({QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z")});
    QSignalSpy clicked(&list, &QListWidget::itemClicked);
    // Selecting row 1 also emits itemClicked once, so the handler for a click runs.
    SelectListItem(&list, 1);
    EXPECT_EQ(list.currentRow(), 1);
    ASSERT_EQ(clicked.count(), 1);
    SelectListItem(&list, 3); // out of range: nothing
    EXPECT_EQ(clicked.count(), 1);

    QComboBox box;
    box.addItems({QStringLiteral("Kolor 1"), QStringLiteral("Kolor 2")});
    QSignalSpy activated(&box, &QComboBox::activated);
    // For a combo box, the index changes and activated is emitted once.
    SelectListItem(&box, 1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(activated.count(), 1);
}

// A form with the edits a data dialog has and the letter list.
class LetterForm : public QDialog
{
public:
    LetterForm()
    {
        auto *layout = new QVBoxLayout(this);
        // The texts lack letters that the tests insert through the list, for example ü at position
        // 1 gives "Müller".
        name = new QLineEdit(QStringLiteral("Mller"), this);
        readOnly = new QLineEdit(QStringLiteral("2024-01-01"), this);
        readOnly->setReadOnly(true);
        place = new QComboBox(this);
        place->setEditable(true);
        memo = new QPlainTextEdit(QStringLiteral("Dvok"), this);
        button = new QPushButton(QStringLiteral("OK"), this);
        for (QWidget *w : std::initializer_list<QWidget *>{name, readOnly, place, memo, button})
            layout->addWidget(w);
        // The letter list is a child of the form but stays out of the layout; it is hidden until
        // ShowLetters is called.
        list = new LetterList(this);
        resize(400, 400);
    }
    QLineEdit *name;
    QLineEdit *readOnly;
    QComboBox *place;
    QPlainTextEdit *memo;
    QPushButton *button;
    LetterList *list;
};

// A letter's row in the list is its index in Letters(), or -1 for a letter not in it.
int rowOf(const QString &letter)
{
    return int(LetterList::Letters().indexOf(letter));
}

TEST_F(DialogHelpersTest, LettersGoWhereTheCaretWas)
{
    LetterForm form;
    ASSERT_TRUE(ShowActive(form));
    EXPECT_EQ(LetterList::Letters().size(), 62);

    form.name->setFocus();
    form.name->setCursorPosition(1);
    // ShowLetters moves the focus to the list and returns the control that had it.
    QWidget *control = ShowLetters(&form, form.list);
    ASSERT_EQ(control, form.name);
    EXPECT_TRUE(form.list->isVisible());
    EXPECT_TRUE(form.list->hasFocus());

    form.list->setCurrentRow(rowOf(QStringLiteral("ü")));
    // The letter goes in at the caret (1), the caret ends after it (2), and the list hides and
    // gives the focus back.
    InsertLetter(&form, form.list, control);
    EXPECT_EQ(form.name->text(), QStringLiteral("Müller"));
    EXPECT_FALSE(form.list->isVisible());
    EXPECT_TRUE(form.name->hasFocus());
    EXPECT_EQ(form.name->cursorPosition(), 2);

    // A selection is replaced, even though the edit lost it with the focus.
    form.name->setSelection(0, 1);
    // The selected "M" is replaced by "Ö", giving "Öüller".
    control = ShowLetters(&form, form.list);
    form.list->setCurrentRow(rowOf(QStringLiteral("Ö")));
    InsertLetter(&form, form.list, control);
    EXPECT_EQ(form.name->text(), QStringLiteral("Öüller"));

    // Into a multi-line edit, and into a combo box that takes free text.
    form.memo->setFocus();
    QTextCursor cursor = form.memo->textCursor();
    // Position 2 lies between "Dv" and "ok", so "ř" gives "Dvřok".
    cursor.setPosition(2);
    form.memo->setTextCursor(cursor);
    control = ShowLetters(&form, form.list);
    ASSERT_EQ(control, form.memo);
    form.list->setCurrentRow(rowOf(QStringLiteral("ř")));
    InsertLetter(&form, form.list, control);
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("Dvřok"));

    form.place->setFocus();
    form.place->setEditText(QStringLiteral("Brno"));
    control = ShowLetters(&form, form.list);
    ASSERT_EQ(control, form.place);
    form.list->setCurrentRow(rowOf(QStringLiteral("é")));
    QTest::keyClick(form.list, Qt::Key_Return);
    // Enter on a letter asks for it; the form answers with InsertLetter.
    InsertLetter(&form, form.list, control);
    // setEditText leaves the caret at the end, so the letter is appended.
    EXPECT_EQ(form.place->currentText(), QStringLiteral("Brnoé"));
}

TEST_F(DialogHelpersTest, LettersRefuseControlsThatTakeNoTyping)
{
    LetterForm form;
    ASSERT_TRUE(ShowActive(form));
    MessageRecorder messages;
    // A read-only edit and a button both take no typing; for each, ShowLetters returns nullptr and
    // the list stays hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{form.readOnly, form.button}) {
        w->setFocus();
        EXPECT_EQ(ShowLetters(&form, form.list), nullptr);
        EXPECT_FALSE(form.list->isVisible());
    }
    // Each refusal shows one message, so there are two.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text,
        QStringLiteral("W tym miejscu nie można wstawiać liter.\r\nNajpierw kliknij pole edycji."));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Informacja"));
}

TEST_F(DialogHelpersTest, EscapeOrAClickOnTheFormClosesTheList)
{
    LetterForm form;
    ASSERT_TRUE(ShowActive(form));
    QSignalSpy closing(form.list, &LetterList::closeRequested);
    form.name->setFocus();
    form.name->setCursorPosition(3);
    QWidget *control = ShowLetters(&form, form.list);
    QTest::keyClick(form.list, Qt::Key_Escape);
    ASSERT_EQ(closing.count(), 1);
    // Escape asks for closing with true, which means the focus should go back to the control.
    EXPECT_TRUE(closing.at(0).at(0).toBool());
    // Hiding through the remembered control restores the focus and caret 3 and leaves the text as
    // it was.
    HideLetters(&form, form.list, control);
    EXPECT_FALSE(form.list->isVisible());
    EXPECT_TRUE(form.name->hasFocus());
    EXPECT_EQ(form.name->cursorPosition(), 3);
    EXPECT_EQ(form.name->text(), QStringLiteral("Mller"));

    ShowLetters(&form, form.list);
    // A click on the form near its bottom-right corner, outside the list, also asks for closing.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 2, form.height() - 2));
    EXPECT_EQ(closing.count(), 2);

    // The focus moving to another field closes it without taking the focus back.
    form.list->setFocus();
    form.memo->setFocus();
    // The focus change may ask more than once; the last request carries false, so the focus is not
    // pulled back.
    ASSERT_GE(closing.count(), 3);
    EXPECT_FALSE(closing.last().at(0).toBool());
}

TEST_F(DialogHelpersTest, EditStringReturnsTheTextOnlyOnOk)
{
    // The arguments are the title, the prompt and the starting text.
    TEditString dialog(QStringLiteral("Dodaj wyraz"),
        QStringLiteral("Wyraz, który nie powinien się znaleźć na końcu linijki:"), QStringLiteral("oraz"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dodaj wyraz"));
    EXPECT_EQ(dialog.findChild<QLabel *>()->text(),
        QStringLiteral("Wyraz, który nie powinien się znaleźć na końcu linijki:"));
    EXPECT_EQ(dialog.edit()->text(), QStringLiteral("oraz"));

    QString text = QStringLiteral("i");
    // A zero-delay timer with no receiver runs once Edit's modal loop has started, so
    // activeModalWidget finds the dialog.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<TEditString *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->edit()->setText(QStringLiteral("albo"));
        QTest::keyClick(d->edit(), Qt::Key_Return); // OK is the default button
    });
    // On OK, Edit returns true and writes the edited text back into its argument.
    EXPECT_TRUE(TEditString::Edit(nullptr, QStringLiteral("Dodaj wyraz"), QStringLiteral("Wyraz:"), text));
    EXPECT_EQ(text, QStringLiteral("albo"));

    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<TEditString *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->edit()->setText(QStringLiteral("lub"));
        // Rejecting makes Edit return false and leaves the argument at "albo", although the edit
        // held "lub".
        d->reject();
    });
    EXPECT_FALSE(TEditString::Edit(nullptr, QStringLiteral("Dodaj wyraz"), QStringLiteral("Wyraz:"), text));
    EXPECT_EQ(text, QStringLiteral("albo"));
}

} // namespace
