/*
 * Keeps a map from watched widgets to the EditControl each stands for. On every application focus
 * change it refreshes the EditDispatch's undo and redo state and tells it which control now has
 * the focus. It also hands the dispatch a lookup that reaches the undo history of the focused
 * editable text box. For() makes one tracker per dispatch as its direct child, so every watch call
 * on that dispatch shares one map and one focus connection.
 */
#include "mainwindow/DispatchFocusTracker.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace werdana {

namespace {

// Covers editable QLineEdit, QTextEdit and QPlainTextEdit. A read-only box or any other widget
// gives nullopt, and the dispatch then has no text history to drive.
std::optional<TextBoxHistory> focusedTextBox()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus); line && !line->isReadOnly())
        return TextBoxHistory{[line] { return line->isUndoAvailable(); }, [line] { return line->isRedoAvailable(); },
            [line] { line->undo(); }, [line] { line->redo(); }};
    QTextDocument *text = nullptr;
    if (auto *edit = qobject_cast<QTextEdit *>(focus); edit && !edit->isReadOnly())
        text = edit->document();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus); plain && !plain->isReadOnly())
        text = plain->document();
    if (!text)
        return std::nullopt;
    return TextBoxHistory{[text] { return text->isUndoAvailable(); }, [text] { return text->isRedoAvailable(); },
        [text] { text->undo(); }, [text] { text->redo(); }};
}

} // namespace

DispatchFocusTracker &DispatchFocusTracker::For(EditDispatch &dispatch)
{
    // Only direct children are searched, so trackers of other objects below the dispatch are not
    // picked up.
    if (auto *existing = dispatch.findChild<DispatchFocusTracker *>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DispatchFocusTracker(dispatch);
}

DispatchFocusTracker::DispatchFocusTracker(EditDispatch &dispatch) : QObject(&dispatch), m_dispatch(dispatch)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
    m_dispatch.setTextBoxLookup(&focusedTextBox);
}

void DispatchFocusTracker::watch(QWidget *widget, EditControl control)
{
    m_controls.insert(widget, control);
    // Dropping a destroyed widget keeps dead pointers out of the map, which focusChanged reads
    // through key()->window().
    connect(widget, &QObject::destroyed, this, [this, widget] { m_controls.remove(widget); });
    // A widget that already has the focus when it is watched would otherwise stay unreported until
    // the next focus change.
    if (widget->hasFocus())
        m_dispatch.setFocusedControl(control);
}

void DispatchFocusTracker::focusChanged(QWidget *now)
{
    m_dispatch.updateHistoryActions();
    if (!now)
        return;
    // A pop-up menu opened from a control keeps that control's commands, and
    // so does a window of its own (the tip of the day, a dialog): the focus
    // comes back to the same control when it closes.
    if (now->window()->windowType() == Qt::Popup)
        return;
    // The window of the first watched widget stands for the dispatch's window. Focus in another
    // window, such as a dialog, leaves the commands as they were.
    if (!m_controls.isEmpty() && now->window() != m_controls.constBegin().key()->window())
        return;
    // A widget in the same window that is not watched yields EditControl::None, which turns the
    // commands off.
    m_dispatch.setFocusedControl(m_controls.value(now, EditControl::None));
}

} // namespace werdana
