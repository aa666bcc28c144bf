/*
 * Helpers the data dialogs share for their text controls. Several of them work together for the
 * letters pop-up. CreateLettersButton makes the button, and ShowLetters opens the LetterList for
 * the focused control that takes typing and remembers its caret. CreateLetterList then wires the
 * list's signals to InsertLetter or HideLetters, which give the focus back and restore the caret
 * before acting. The other helpers stand alone: enabling with a matching background, a digits
 * validator, first-letter capitals, OK/Anuluj buttons and selecting an entry with the signal a
 * click sends.
 */
#include "DialogHelpers.h"

#include "LetterList.h"

#include "core/Messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QToolButton>

namespace werdana {

namespace {

// The kinds SetControlEnabled restyles: line and multi-line edits, combo boxes and item views
// (lists, tables, trees). The test is by type only, so read-only and non-editable ones count too.
bool isTextControl(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
        qobject_cast<const QTextEdit *>(control) || qobject_cast<const QComboBox *>(control) ||
        qobject_cast<const QAbstractItemView *>(control);
}

// The line edit a letter goes into: the control itself, or the edit inside an editable combo box.
// It is null for a non-editable box and for every other kind, which InsertLetter then tries as a
// multi-line edit.
QLineEdit *lineEditOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->isEditable() ? box->lineEdit() : nullptr;
    return nullptr;
}

// A small keyboard with foreign letters above its keys.
QIcon lettersIcon()
{
    // Drawn on a transparent 24 × 24 pixmap to match the button's icon size. The half-unit offsets
    // put the 1-pixel outlines on pixel centres, so antialiasing keeps them sharp.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(1.5, 8.5, 21, 13), 2, 2);
    p.setBrush(Qt::white);
    // Two rows of four keys, 4.5 units apart, inside the body that starts at y 8.5.
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 4; ++key)
            p.drawRect(QRectF(3.5 + key * 4.5, 10.5 + row * 4.5, 3.5, 3.5));
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 80, 170));
    // The letters sit in the top strip above the body; the rectangle starts at -1 to lift them by
    // one pixel.
    p.drawText(QRectF(0, -1, 24, 10), Qt::AlignCenter, QStringLiteral("ÄÖŠ"));
    return QIcon(pixmap);
}

} // namespace

// Only the Disabled group's Base becomes the button face. Active and Inactive get the
// application's active Base, so a control whose palette was changed earlier gets the field colour
// back. The palette is set before the state changes, so the new state shows with the new colours.
bool SetControlEnabled(QWidget *control, bool enabled)
{
    if (!control || !isTextControl(control))
        return false;
    QPalette palette = control->palette();
    const QColor field = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, field);
    control->setPalette(palette);
    control->setEnabled(enabled);
    return true;
}

void DigitsOnly(QLineEdit *edit)
{
    // Static, so the pattern is built once for all edits. The validator matches the whole text, so
    // "12" followed by a typed "a" gives "12a", which is refused; the * lets the edit be emptied.
    // The validator is a child of the edit and goes with it.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
}

void CapitalizeFirst(QLineEdit *edit)
{
    if (!edit)
        return;
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    const QString first = text.left(1);
    const QString upper = first.toUpper();
    // Nothing changes when the first character has no capital or already is one. A capital longer
    // than one character would shift every saved caret and selection position.
    if (upper == first || upper.size() != 1)
        return;
    // setText drops the selection and moves the caret, so both are read first. The text keeps its
    // length, so the saved positions still fit.
    const int cursor = edit->cursorPosition();
    const bool selected = edit->hasSelectedText();
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    edit->setText(upper + text.mid(1));
    if (!selected)
        edit->setCursorPosition(cursor);
    else if (cursor == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

void CapitalizeFirst(QComboBox *box)
{
    if (box && box->isEditable())
        CapitalizeFirst(box->lineEdit());
}

// Item views and non-editable combo boxes pass isTextControl but take no letters here; a disabled
// control never does.
bool AcceptsLetters(const QWidget *control)
{
    if (!control || !control->isEnabled())
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return !edit->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return !rich->isReadOnly();
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return box->isEditable() && box->lineEdit() && !box->lineEdit()->isReadOnly();
    return false;
}

QWidget *ShowLetters(QWidget *form, LetterList *list)
{
    QWidget *control = form ? form->focusWidget() : nullptr;
    // The line edit of a combo box hands its focus to the box.
    if (control && control->parentWidget() && qobject_cast<QComboBox *>(control->parentWidget()) &&
        qobject_cast<QLineEdit *>(control))
        control = control->parentWidget();
    // The list itself may hold the focus when it is already open; it is never taken as the target.
    // The caret is remembered before the list takes the focus away from the control.
    if (control && control != list && AcceptsLetters(control)) {
        list->rememberCaret(control);
        list->raise();
        list->show();
        list->setFocus(Qt::OtherFocusReason);
        if (list->currentRow() < 0)
            list->setCurrentRow(0);
    }
    // The test is whether the list is showing, so a list that was already open stays open with no
    // message.
    if (!list->isVisible()) {
        ShowMessage(QStringLiteral("W tym miejscu nie można wstawiać liter.\r\nNajpierw kliknij pole edycji."),
            QStringLiteral("Informacja"), MessageKind::Information);
        return nullptr;
    }
    return control;
}

void InsertLetter(QWidget *form, LetterList *list, QWidget *control)
{
    Q_UNUSED(form);
    // An empty choice returns at once: the list stays open and keeps the focus.
    const QString letter = list->chosenLetter();
    if (letter.isEmpty())
        return;
    list->hide();
    // A null control only closes the list.
    if (!control)
        return;
    // The focus comes back before the caret is restored. The caret is remembered again after the
    // insert, so the remembered position follows the new letter.
    control->setFocus(Qt::OtherFocusReason);
    list->restoreCaret(control);
    // A non-editable combo box has no line edit and is neither kind of multi-line edit, so it gets
    // no letter.
    if (QLineEdit *edit = lineEditOf(control))
        edit->insert(letter);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->insertPlainText(letter);
    else if (auto *rich = qobject_cast<QTextEdit *>(control))
        rich->insertPlainText(letter);
    list->rememberCaret(control);
}

void HideLetters(QWidget *form, LetterList *list, QWidget *control)
{
    Q_UNUSED(form);
    list->hide();
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        list->restoreCaret(control);
    }
}

QToolButton *CreateLettersButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Klawiaturka"));
    button->setIcon(lettersIcon());
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::NoFocus);
    // A tool button's shortcut works by default from anywhere in its window, so Ctrl+L reaches it
    // while an edit has the focus.
    button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    button->setToolTip(QStringLiteral("Rozwija listę obcojęzycznych liter, umożliwiając ich łatwe wstawienie"));
    button->setAccessibleName(QStringLiteral("Litery obcojęzyczne"));
    button->setAccessibleDescription(QStringLiteral("Ctrl+L"));
    return button;
}

// A null list or an out-of-range index does nothing. itemClicked is emitted by hand because
// setCurrentRow sends only current-row and selection signals, so slots tied to clicks would not
// run otherwise.
void SelectListItem(QListWidget *list, int index)
{
    if (!list || index < 0 || index >= list->count())
        return;
    list->setCurrentRow(index);
    emit list->itemClicked(list->item(index));
}

// setCurrentIndex sends currentIndexChanged only when the index changes. Emitting activated makes
// even a reselection of the current entry run the user-choice slots.
void SelectListItem(QComboBox *box, int index)
{
    if (!box || index < 0 || index >= box->count())
        return;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The box is a child of the dialog but is not put in a layout; the caller places it.
QDialogButtonBox *OkCancelButtons(QDialog *dialog, QPushButton **ok)
{
    auto *box = new QDialogButtonBox(dialog);
    QPushButton *okButton = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = box->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    okButton->setDefault(true);
    okButton->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Anuluj"));
    // Accepting and rejecting go through the dialog's own slots, so exec() returns Accepted or
    // Rejected.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (ok)
        *ok = okButton;
    return box;
}

// target is dereferenced each time a signal arrives, not now. It must therefore point at storage
// that lives as long as the list and holds the current control. The connections use form as
// context, so they end with the form.
LetterList *CreateLetterList(QWidget *form, QWidget *const *target)
{
    auto *list = new LetterList(form);
    QObject::connect(list, &LetterList::letterChosen, form, [form, list, target] { InsertLetter(form, list, *target); });
    QObject::connect(list, &LetterList::closeRequested, form, [form, list, target](bool giveFocusBack) {
        // With giveFocusBack false, the list only hides and the focus is left where it is.
        if (giveFocusBack)
            HideLetters(form, list, *target);
        else
            list->hide();
    });
    return list;
}

// Removes every '&': "&Nazwisko" gives "Nazwisko".
QString WithoutMnemonic(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace werdana
