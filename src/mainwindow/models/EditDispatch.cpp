#include "mainwindow/models/EditDispatch.h"

#include "group/GroupDocument.h"

#include <QAction>

namespace werdana {

EditDispatch::EditDispatch(GroupDocument *document, QObject *parent) : QObject(parent)
{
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
    m_tables[std::size_t(control)] = std::move(table);
    update();
}

const EditTable &EditDispatch::table(EditControl control) const
{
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
    s.move = m_focused == EditControl::SchemeTree && bool(m_move);
    return s;
}

void EditDispatch::update()
{
    const EditCommandState now = state();
    if (now == m_state)
        return;
    m_state = now;
    emit stateChanged(m_state);
}

void EditDispatch::run(const std::function<void()> &entry)
{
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
        b.action->setEnabled(m_state.*b.enabled);
        connect(this, &EditDispatch::stateChanged, b.action,
            [action = b.action, enabled = b.enabled](const EditCommandState &s) { action->setEnabled(s.*enabled); });
    }
}

} // namespace werdana
