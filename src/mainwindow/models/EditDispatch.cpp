/*
 * Routes the window's shared add, edit, delete and move commands to the entries of the focused
 * control. Undo and redo go to the focused text box or to the group's QUndoStack. Controls publish
 * entries through setTable and setMove. Each setter calls update, which recomputes
 * EditCommandState and emits stateChanged only on a real change, and the actions wired in
 * bindActions follow that signal. Each command checks state() again before running.
 */
#include "mainwindow/models/EditDispatch.h"

#include "group/GroupDocument.h"

#include <QAction>
#include <QUndoStack>

namespace werdana {

namespace {

// The & is doubled so that a step like "A & B" gives "&Cofnij: A && B" and shows literally instead
// of turning B into a mnemonic.
QString historyCaption(const QString &command, const QString &step)
{
    if (step.isEmpty())
        return command;
    return command + QStringLiteral(": ") + QString(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Tooltips show & literally, so no escaping is needed.
QString plainCaption(const QString &command, const QString &step)
{
    return step.isEmpty() ? command : command + QStringLiteral(": ") + step;
}

} // namespace

EditDispatch::EditDispatch(GroupDocument *document, QObject *parent) : QObject(parent), m_document(document)
{
    // Without a document, the open state changes only through setGroupOpen.
    if (!document)
        return;
    m_groupOpen = document->isOpen();
    connect(document, &GroupDocument::groupReset, this, [this, document] {
        m_groupOpen = document->isOpen();
        reset();
    });
}

void EditDispatch::setTable(EditControl control, EditTable table)
{
    if (control == EditControl::None)
        return;
    // Values 0 to 3 index m_tables; None (-1) is rejected above and would otherwise be out of
    // range.
    m_tables[std::size_t(control)] = std::move(table);
    update();
}

const EditTable &EditDispatch::table(EditControl control) const
{
    // A shared empty table, so None still yields a reference whose entries are all "none".
    static const EditTable none;
    return control == EditControl::None ? none : m_tables[std::size_t(control)];
}

void EditDispatch::setMove(std::function<void(int)> move)
{
    m_move = std::move(move);
    update();
}

void EditDispatch::setFocusedControl(EditControl control)
{
    m_focused = control;
    update();
}

void EditDispatch::setGroupOpen(bool open)
{
    m_groupOpen = open;
    update();
}

void EditDispatch::reset()
{
    m_tables[std::size_t(EditControl::StudentTree)] = EditTable();
    for (EditControl c : {EditControl::AssessmentList, EditControl::SchemeTree, EditControl::ExpressionList}) {
        EditTable &t = m_tables[std::size_t(c)];
        t.edit = nullptr;
        t.remove = nullptr;
    }
    update();
}

EditCommandState EditDispatch::state() const
{
    EditCommandState s;
    if (!m_groupOpen || m_focused == EditControl::None)
        return s;
    const EditTable &t = table(m_focused);
    s.add = bool(t.add);
    s.edit = bool(t.edit);
    s.remove = bool(t.remove);
    // Moves need both scheme-tree focus and a move function from setMove.
    s.move = m_focused == EditControl::SchemeTree && bool(m_move);
    return s;
}

void EditDispatch::update()
{
    const EditCommandState now = state();
    // Comparing with the cached state keeps stateChanged from firing when nothing changed.
    if (now == m_state)
        return;
    m_state = now;
    emit stateChanged(m_state);
}

void EditDispatch::run(const std::function<void()> &entry)
{
    // An empty entry does nothing.
    if (entry)
        entry();
}

// Each command looks at the state first: a shortcut may reach a disabled
// command's slot through another path (a test, a menu built elsewhere).
void EditDispatch::add()
{
    if (state().add)
        run(table(m_focused).add);
}

void EditDispatch::edit()
{
    if (state().edit)
        run(table(m_focused).edit);
}

void EditDispatch::remove()
{
    if (state().remove)
        run(table(m_focused).remove);
}

void EditDispatch::moveUp()
{
    if (state().move)
        m_move(-1);
}

void EditDispatch::moveDown()
{
    if (state().move)
        m_move(+1);
}

void EditDispatch::bindActions(QAction *add, QAction *edit, QAction *remove, QAction *moveUp, QAction *moveDown)
{
    struct Binding
    {
        QAction *action;
        void (EditDispatch::*run)();
        bool EditCommandState::*enabled;
    };
    const Binding bindings[] = {
        {add, &EditDispatch::add, &EditCommandState::add},
        {edit, &EditDispatch::edit, &EditCommandState::edit},
        {remove, &EditDispatch::remove, &EditCommandState::remove},
        {moveUp, &EditDispatch::moveUp, &EditCommandState::move},
        {moveDown, &EditDispatch::moveDown, &EditCommandState::move},
    };
    for (const Binding &b : bindings) {
        if (!b.action)
            continue;
        connect(b.action, &QAction::triggered, this, b.run);
        // The current state is applied once here, because stateChanged fires only on later
        // changes.
        b.action->setEnabled(m_state.*b.enabled);
        connect(this, &EditDispatch::stateChanged, b.action,
            [action = b.action, enabled = b.enabled](const EditCommandState &s) { action->setEnabled(s.*enabled); });
    }
}

void EditDispatch::setTextBoxLookup(std::function<std::optional<TextBoxHistory>()> lookup)
{
    m_textBox = std::move(lookup);
    updateHistoryActions();
}

std::optional<TextBoxHistory> EditDispatch::focusedTextBox() const
{
    // With no lookup set, there is never a focused text box.
    return m_textBox ? m_textBox() : std::nullopt;
}

void EditDispatch::undo()
{
    // The text box wins only if it can undo; a focused box with nothing to undo lets "Cofnij" undo
    // the group's last step.
    if (auto box = focusedTextBox(); box && box->canUndo())
        box->undo();
    else if (m_document)
        m_document->history()->undo();
}

void EditDispatch::redo()
{
    if (auto box = focusedTextBox(); box && box->canRedo())
        box->redo();
    else if (m_document)
        m_document->history()->redo();
}

void EditDispatch::bindHistoryActions(QAction *undo, QAction *redo)
{
    // Both actions must be set, because updateHistoryActions checks only m_undo and then uses
    // m_redo as well.
    if (!m_document || !undo || !redo)
        return;
    m_undo = undo;
    m_redo = redo;
    QUndoStack *history = m_document->history();
    connect(undo, &QAction::triggered, this, &EditDispatch::undo);
    connect(redo, &QAction::triggered, this, &EditDispatch::redo);
    connect(history, &QUndoStack::indexChanged, this, &EditDispatch::updateHistoryActions);
    connect(history, &QUndoStack::cleanChanged, this, &EditDispatch::updateHistoryActions);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history, signal, this, &EditDispatch::updateHistoryActions);
    updateHistoryActions();
}

void EditDispatch::updateHistoryActions()
{
    if (!m_undo || !m_document)
        return;
    const QUndoStack *history = m_document->history();
    const auto box = focusedTextBox();
    // Captions always name the group's step, even when the focused text box would take the undo.
    m_undo->setText(historyCaption(QStringLiteral("&Cofnij"), history->undoText()));
    m_redo->setText(historyCaption(QStringLiteral("P&onów"), history->redoText()));
    m_undo->setToolTip(plainCaption(QStringLiteral("Cofnij"), history->undoText()));
    m_redo->setToolTip(plainCaption(QStringLiteral("Ponów"), history->redoText()));
    m_undo->setEnabled(history->canUndo() || (box && box->canUndo()));
    m_redo->setEnabled(history->canRedo() || (box && box->canRedo()));
}

} // namespace werdana
