#pragma once

// Small helpers for the controls of the data dialogs (student data,
// configuration): enabling with the matching background, digits-only edits,
// an upper-case first letter, the foreign-letters pop-up and selecting a list
// entry as a click would.

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QPushButton;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace werdana {

class LetterList;

// Enables or disables a text edit (one or more lines), a combo box or a list
// and gives it the background of an input field when enabled, of a button
// face when disabled. Returns false (and changes nothing) for other kinds of
// control.
bool SetControlEnabled(QWidget *control, bool enabled);

// The edit accepts digits only, typed or pasted.
void DigitsOnly(QLineEdit *edit);

// Turns the first letter of the text to upper case, keeping the caret and
// the selection. A letter whose capital is not one letter (ß) stays.
void CapitalizeFirst(QLineEdit *edit);
// The same for the text of an editable combo box.
void CapitalizeFirst(QComboBox *box);

// True for a control the letters can be typed into: an edit, a multi-line
// edit or a combo box that takes free text, none of them read-only.
bool AcceptsLetters(const QWidget *control);

// Shows the letter list for the control of the form that has the focus and
// remembers its caret; returns that control. When the focused control takes
// no typing the list stays hidden, the user is told to click an edit first
// and the result is null.
QWidget *ShowLetters(QWidget *form, LetterList *list);

// The letters pop-up of a data form: a chosen letter goes into the control
// that *target names when it is chosen; closing gives that control the
// focus back when asked.
LetterList *CreateLetterList(QWidget *form, QWidget *const *target);
// With a letter selected: hides the list and puts the letter at the caret of
// the control (over its selection), which gets the focus back.
void InsertLetter(QWidget *form, LetterList *list, QWidget *control);
// Hides the list and gives the focus back to the control.
void HideLetters(QWidget *form, LetterList *list, QWidget *control);

// The button that opens the letter list: a small keyboard picture, the
// usual hint, Ctrl+L, and no focus of its own, so that the letters go to the
// field that had the focus before it was clicked.
QToolButton *CreateLettersButton(QWidget *parent);

// A caption without its mnemonic marks, as the control's accessible name.
QString WithoutMnemonic(QString caption);

// "OK" (the default button) and "Anuluj" of a dialog, accepting and
// rejecting it; ok (when asked) receives the OK button.
QDialogButtonBox *OkCancelButtons(QDialog *dialog, QPushButton **ok = nullptr);

// Selects the entry and runs what a click on it runs.
void SelectListItem(QListWidget *list, int index);
void SelectListItem(QComboBox *box, int index);

} // namespace werdana
