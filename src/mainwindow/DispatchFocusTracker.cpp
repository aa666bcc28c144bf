#include "mainwindow/DispatchFocusTracker.h"

#include <QApplication>
#include <QWidget>

namespace werdana {

DispatchFocusTracker &DispatchFocusTracker::For(EditDispatch &dispatch)
{
    if (auto *existing = dispatch.findChild<DispatchFocusTracker *>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DispatchFocusTracker(dispatch);
}

DispatchFocusTracker::DispatchFocusTracker(EditDispatch &dispatch) : QObject(&dispatch), m_dispatch(dispatch)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void DispatchFocusTracker::watch(QWidget *widget, EditControl control)
{
    m_controls.insert(widget, control);
    connect(widget, &QObject::destroyed, this, [this, widget] { m_controls.remove(widget); });
    if (widget->hasFocus())
        m_dispatch.setFocusedControl(control);
}

void DispatchFocusTracker::focusChanged(QWidget *now)
{
    if (!now)
        return;
    // A pop-up menu opened from a control keeps that control's commands, and
    // so does a window of its own (the tip of the day, a dialog): the focus
    // comes back to the same control when it closes.
    if (now->window()->windowType() == Qt::Popup)
        return;
    if (!m_controls.isEmpty() && now->window() != m_controls.constBegin().key()->window())
        return;
    m_dispatch.setFocusedControl(m_controls.value(now, EditControl::None));
}

} // namespace werdana
