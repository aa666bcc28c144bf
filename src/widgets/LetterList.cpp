/*
 * A hidden list of accented letters placed over a form so a letter can be picked for a text
 * control. rememberCaret records the caret and selection of a control, and restoreCaret puts them
 * back on that same control, so a letter chosen here can go where the caret was. placeNear
 * positions the list next to an anchor widget. letterChosen signals a pick, which chosenLetter
 * then reads. closeRequested is emitted on Escape, on a click on the bare form and when focus
 * leaves the list; its flag is false only when focus moved to another widget of the same window.
 */
#include "LetterList.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace werdana {

namespace {

QLineEdit *lineEditOf(QWidget *control)
{
    // Both line edits and editable combo boxes yield a QLineEdit; a non-editable combo gives null
    // from lineEdit().
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->lineEdit();
    return nullptr;
}

} // namespace

LetterList::LetterList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Litery"));
    setAccessibleName(QStringLiteral("Litery"));
    setToolTip(QStringLiteral("Kliknij literę, aby wstawić ją w miejsce, gdzie znajduje się kursor"));
    // Columns are filled top to bottom, as in a multi-column list box.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // All cells share one size, which the fixed grid below also assumes.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont big = font();
    // The letters are shown at 1.2 times the inherited point size.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    setFont(big);
    for (const QString &letter : Letters()) {
        auto *item = new QListWidgetItem(letter, this);
        item->setTextAlignment(Qt::AlignCenter);
    }
    const QFontMetrics metrics(big);
    // Each cell fits two W's plus 6 pixels, wider than any single letter.
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("WW")) + 6;
    const int cellHeight = metrics.height() + 4;
    setGridSize(QSize(cellWidth, cellHeight));
    // Rows are rounded up: 62 letters in 8 columns would give (62 + 7) / 8 = 8 rows.
    const int rows = (int(Letters().size()) + Columns - 1) / Columns;
    const int frame = 2 * frameWidth() + 4;
    // A fixed size that shows every cell, which is why both scroll bars are off.
    setFixedSize(cellWidth * Columns + frame, cellHeight * rows + frame);
    // A click chooses the letter at once, as Enter does.
    connect(this, &QListWidget::itemClicked, this, [this] { emit letterChosen(); });
    // A click on the form itself (not on one of its controls) closes the list.
    if (parent)
        parent->installEventFilter(this);
    // Starts hidden until it is shown.
    hide();
}

const QStringList &LetterList::Letters()
{
    static const QStringList letters = {
        QStringLiteral("Ä"), QStringLiteral("Ë"), QStringLiteral("Ö"), QStringLiteral("Ü"), QStringLiteral("ß"),
        QStringLiteral("ä"), QStringLiteral("ë"), QStringLiteral("ö"), QStringLiteral("ü"), QStringLiteral("Ă"),
        QStringLiteral("Č"), QStringLiteral("Ď"), QStringLiteral("Ě"), QStringLiteral("Ň"), QStringLiteral("Ř"),
        QStringLiteral("Š"), QStringLiteral("Ť"), QStringLiteral("Ž"), QStringLiteral("ă"), QStringLiteral("č"),
        QStringLiteral("ě"), QStringLiteral("ň"), QStringLiteral("ř"), QStringLiteral("š"), QStringLiteral("ž"),
        QStringLiteral("Á"), QStringLiteral("Â"), QStringLiteral("Ç"), QStringLiteral("Đ"), QStringLiteral("É"),
        QStringLiteral("Í"), QStringLiteral("Î"), QStringLiteral("Ĺ"), QStringLiteral("Ĺ"), QStringLiteral("Ĺ"),
        QStringLiteral("Ő"), QStringLiteral("Ô"), QStringLiteral("Ŕ"), QStringLiteral("Ş"), QStringLiteral("Ţ"),
        QStringLiteral("Ú"), QStringLiteral("Ű"), QStringLiteral("Ů"), QStringLiteral("Ý"), QStringLiteral("â"),
        QStringLiteral("á"), QStringLiteral("ç"), QStringLiteral("ď"), QStringLiteral("đ"), QStringLiteral("é"),
        QStringLiteral("í"), QStringLiteral("î"), QStringLiteral("ĺ"), QStringLiteral("ô"), QStringLiteral("ő"),
        QStringLiteral("ŕ"), QStringLiteral("ş"), QStringLiteral("ţ"), QStringLiteral("ú"), QStringLiteral("ű"),
        QStringLiteral("ů"), QStringLiteral("ý")};
    return letters;
}

QString LetterList::chosenLetter() const
{
    const QListWidgetItem *item = currentItem();
    // Empty when no item is current or the current one is not selected.
    return item && item->isSelected() ? item->text() : QString();
}

void LetterList::placeNear(const QWidget *anchor)
{
    QWidget *form = parentWidget();
    if (!form || !anchor)
        return;
    const QRect area = form->rect();
    const QPoint anchorTopLeft = anchor->mapTo(form, QPoint(0, 0));
    // The list's right edge lines up with the anchor's, clamped so the list stays within the
    // form's width.
    int x = qBound(0, anchorTopLeft.x() + anchor->width() - width(), qMax(0, area.width() - width()));
    int y = anchorTopLeft.y() - height();
    // Above the anchor by default; when that would cross the form's top, it goes below, clamped to
    // the form's height. An anchor at y 30 with a list 100 high gives -70, so the list goes below.
    if (y < 0)
        y = qMin(anchorTopLeft.y() + anchor->height(), qMax(0, area.height() - height()));
    move(x, y);
}

void LetterList::rememberCaret(QWidget *control)
{
    m_control = control;
    // Defaults kept for a control of any other kind: caret 0 and no selection.
    m_cursor = 0;
    m_selectionStart = -1;
    m_selectionLength = 0;
    if (QLineEdit *edit = lineEditOf(control)) {
        m_cursor = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            m_selectionStart = edit->selectionStart();
            // Start and length of the selection; the caret may sit at either end of it.
            m_selectionLength = int(edit->selectedText().size());
        }
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        m_cursor = plain->textCursor().position();
        // For text edits the anchor is stored; it equals the position when nothing is selected.
        m_selectionStart = plain->textCursor().anchor();
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        m_cursor = rich->textCursor().position();
        m_selectionStart = rich->textCursor().anchor();
    }
}

void LetterList::restoreCaret(QWidget *control) const
{
    // Only the control recorded by rememberCaret is restored.
    if (!control || control != m_control)
        return;
    if (QLineEdit *edit = lineEditOf(control)) {
        if (m_selectionStart < 0) {
            edit->setCursorPosition(m_cursor);
        } else if (m_cursor == m_selectionStart) {
            // The caret sat at the start of the selection.
            edit->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
        } else {
            // With the caret at the end, a selection from 4 to 7 is set as (4, 3); with it at the
            // start, it is set as (7, -3), whose negative length leaves the caret at 4.
            edit->setSelection(m_selectionStart, m_selectionLength);
        }
        return;
    }
    auto restoreText = [this](QTextCursor cursor) {
        // The last valid position is one less than characterCount, since a document counts a final
        // paragraph separator; recorded positions past a shortened text are clamped to it.
        const int end = int(cursor.document()->characterCount()) - 1;
        cursor.setPosition(qBound(0, m_selectionStart, end));
        // Anchor first, then the position with KeepAnchor, so both the selection and the caret's
        // end come back as they were.
        cursor.setPosition(qBound(0, m_cursor, end), QTextCursor::KeepAnchor);
        return cursor;
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->setTextCursor(restoreText(plain->textCursor()));
    else if (auto *rich = qobject_cast<QTextEdit *>(control))
        rich->setTextCursor(restoreText(rich->textCursor()));
}

bool LetterList::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on the parent form itself count, and only while the list is shown.
    if (watched == parentWidget() && event->type() == QEvent::MouseButtonPress && isVisible())
        emit closeRequested(true);
    // Passed on, so the form still receives the press.
    return QListWidget::eventFilter(watched, event);
}

void LetterList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter, Return and Space choose the current item, selecting it first so chosenLetter
        // returns it; the key is not passed on.
        if (currentItem()) {
            currentItem()->setSelected(true);
            emit letterChosen();
        }
        return;
    case Qt::Key_Escape:
        // Escape asks to close with the flag true.
        emit closeRequested(true);
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void LetterList::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    // Losing focus to another window or to a pop-up, such as a context menu, does not close the
    // list.
    if (!isVisible() || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    QWidget *now = QApplication::focusWidget();
    const bool stayedInForm = now && window()->isAncestorOf(now);
    // The flag is true when focus left the window, and false when it moved to another control of
    // the same window.
    emit closeRequested(!stayedInForm);
}

} // namespace werdana
