#pragma once

#include <QListWidget>
#include <QPointer>

namespace werdana {

// The hidden list of foreign letters of a data dialog: 62 letters in seven
// columns. Clicking a letter (or Enter on it) asks for it to be inserted;
// Escape, or the focus leaving the list, asks for the list to be closed.
// The list also keeps the caret and selection of the control it inserts
// into, since an edit loses its selection with the focus.
class LetterList : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int Columns = 7;

    explicit LetterList(QWidget *parent);

    // The letters in list order.
    static const QStringList &Letters();

    // The letter of the current entry, or empty.
    QString chosenLetter() const;

    // Places the list inside its parent just above (or else below) anchor,
    // both given in the parent's coordinates.
    void placeNear(const QWidget *anchor);

    void rememberCaret(QWidget *control);
    // Restores the remembered caret and selection when control is the
    // control they were taken from.
    void restoreCaret(QWidget *control) const;

signals:
    void letterChosen();
    // focusLeftForm: the focus went nowhere else in the form (a click on the
    // form itself), so the control should get it back.
    void closeRequested(bool focusLeftForm);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<QWidget> m_control;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

} // namespace werdana
