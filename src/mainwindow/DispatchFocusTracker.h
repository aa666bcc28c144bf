#pragma once

#include "mainwindow/models/EditDispatch.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace werdana {

// Tells the add/edit/delete dispatch which of its four controls has the
// keyboard focus. Focus moving to any other control of the window turns the
// commands off; pop-up menus and a window losing the focus change nothing.
class DispatchFocusTracker : public QObject
{
    Q_OBJECT

public:
    // The tracker of this dispatch, made on first use (a child of it).
    static DispatchFocusTracker &For(EditDispatch &dispatch);

    void watch(QWidget *widget, EditControl control);

private:
    explicit DispatchFocusTracker(EditDispatch &dispatch);
    void focusChanged(QWidget *now);

    EditDispatch &m_dispatch;
    QHash<QWidget *, EditControl> m_controls;
};

} // namespace werdana
