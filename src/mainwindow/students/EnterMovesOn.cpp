/*
 * Moves the focus through a dialog's data fields on Enter. The filter sits on the dialog and on
 * each listed field, and eventFilter decides for each key press what happens. The focus either
 * steps to nextField, which skips fields that cannot take input and switches the tab widget to the
 * page holding the target, or the finishing button is clicked. The object is a child of the
 * dialog, so it lives exactly as long as the dialog.
 */
#include "mainwindow/students/EnterMovesOn.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace werdana {

EnterMovesOn::EnterMovesOn(QWidget *dialog, QTabWidget *tabs, QAbstractButton *finish)
    : QObject(dialog), m_dialog(dialog), m_tabs(tabs), m_finish(finish)
{
    // The filter on the dialog itself lets Ctrl+Enter reach the finishing button also for key
    // presses that arrive at the dialog rather than at a listed field.
    dialog->installEventFilter(this);
}

void EnterMovesOn::setFields(const std::vector<QWidget *> &fields)
{
    // The previous list's filters are removed first, so a second setFields call does not leave old
    // fields reacting to Enter.
    for (QWidget *field : m_fields)
        field->removeEventFilter(this);
    m_fields = fields;
    for (QWidget *field : m_fields)
        field->installEventFilter(this);
}

QWidget *EnterMovesOn::pageOf(const QWidget *field) const
{
    if (!m_tabs)
        return nullptr;
    // A field belongs to the first page that contains it at any depth.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(field))
            return m_tabs->widget(i);
    return nullptr;
}

bool EnterMovesOn::takesInput(const QWidget *field) const
{
    if (!field->isEnabled())
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(field); edit && edit->isReadOnly())
        return false;
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(field); spin && spin->isReadOnly())
        return false;
    // A field on a page counts while its tab is shown and enabled, even when another page is
    // current; isVisibleTo would call it hidden then.
    if (QWidget *page = pageOf(field)) {
        const int tab = m_tabs->indexOf(page);
        return m_tabs->isTabVisible(tab) && m_tabs->isTabEnabled(tab);
    }
    // Outside the tabs, a field hidden by itself or by any parent inside the dialog is skipped.
    return field->isVisibleTo(m_dialog);
}

QWidget *EnterMovesOn::nextField(const QWidget *from) const
{
    // Only a listed field has a successor, and the search runs forward from it without wrapping to
    // the first field.
    auto at = std::find(m_fields.begin(), m_fields.end(), from);
    if (at == m_fields.end())
        return nullptr;
    for (++at; at != m_fields.end(); ++at)
        if (takesInput(*at))
            return *at;
    return nullptr;
}

bool EnterMovesOn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // Ctrl+Enter is consumed even when the button is disabled or hidden and nothing is clicked.
    if (key->modifiers() & Qt::ControlModifier) {
        if (m_finish && m_finish->isEnabled() && m_finish->isVisible())
            m_finish->click();
        return true;
    }
    auto *field = qobject_cast<QWidget *>(watched);
    // The keypad's Enter carries KeypadModifier, so it is accepted like a bare Enter; Shift, Alt
    // and the like pass through.
    if (!field || watched == m_dialog || (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier))
        return QObject::eventFilter(watched, event);
    // An open combo list uses Enter to pick its highlighted item.
    if (auto *box = qobject_cast<QComboBox *>(field); box && box->view() && box->view()->isVisible())
        return QObject::eventFilter(watched, event);
    if (QWidget *next = nextField(field)) {
        // The page is shown first so that the focus can land on the field.
        if (QWidget *page = pageOf(next))
            m_tabs->setCurrentWidget(page);
        next->setFocus(Qt::TabFocusReason);
        // The whole text is selected so that typing replaces what the field held.
        if (auto *edit = qobject_cast<QLineEdit *>(next))
            edit->selectAll();
        else if (auto *box = qobject_cast<QComboBox *>(next); box && box->lineEdit())
            box->lineEdit()->selectAll();
        return true;
    }
    // No later field takes input, so Enter on the last one clicks the button when it is enabled;
    // the key is consumed either way.
    if (m_finish && m_finish->isEnabled())
        m_finish->click();
    return true;
}

} // namespace werdana
