/*
 * A line edit for a birth date that takes typed text and offers a popup calendar from a trailing
 * arrow action, F4 or Alt+Down. date() returns a date only when the text reads as a valid date,
 * and setDate writes it in DateToText form. The calendar is created on first use; a picked date is
 * written back, the popup closes and dateEdited is emitted, as typing emits it through textEdited.
 * Leaving the field rewrites a valid date typed in another form.
 */
#include "mainwindow/students/BirthDateField.h"

#include "core/Support.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

namespace werdana {

BirthDateField::BirthDateField(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("rrrr-mm-dd"));
    setToolTip(QStringLiteral("Data w postaci rrrr-mm-dd lub dd.mm.rrrr; Alt+strzałka w dół otwiera kalendarz"));
    // Ten characters fit both "rrrr-mm-dd" and "dd.mm.rrrr".
    setMaxLength(10);
    QAction *pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setObjectName(QStringLiteral("Kalendarz"));
    pick->setText(QStringLiteral("Kalendarz"));
    pick->setToolTip(QStringLiteral("Kalendarz"));
    connect(pick, &QAction::triggered, this, &BirthDateField::showCalendar);
    connect(this, &QLineEdit::textEdited, this, &BirthDateField::dateEdited);
}

QDate BirthDateField::date() const
{
    const TypedDate t = typed();
    // Text that is not a whole valid date gives a null QDate.
    return t.state == TypedDate::State::Valid ? t.date : QDate();
}

void BirthDateField::setDate(const QDate &date)
{
    setText(date.isValid() ? DateToText(date) : QString());
}

QCalendarWidget *BirthDateField::calendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("KalendarzDaty"));
        m_calendar->setAccessibleName(QStringLiteral("Kalendarz"));
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate &picked) {
            setDate(picked);
            m_calendar->hide();
            setFocus(Qt::PopupFocusReason);
            emit dateEdited();
        });
        // A single click picks a date as activation does.
        connect(m_calendar, &QCalendarWidget::clicked, m_calendar, &QCalendarWidget::activated);
    }
    return m_calendar;
}

void BirthDateField::showCalendar()
{
    QCalendarWidget *popup = calendar();
    const QDate shown = date();
    // An empty or unreadable field opens the calendar on today.
    popup->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    popup->adjustSize();
    // The popup opens under the field's bottom-left corner.
    popup->move(mapToGlobal(rect().bottomLeft()));
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
}

void BirthDateField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        return;
    }
    // Every other key goes to the line edit as usual.
    QLineEdit::keyPressEvent(event);
}

void BirthDateField::focusOutEvent(QFocusEvent *event)
{
    // A whole date in any form reads back as the field shows dates.
    const TypedDate t = typed();
    if (t.state == TypedDate::State::Valid && text() != DateToText(t.date))
        setDate(t.date);
    QLineEdit::focusOutEvent(event);
}

} // namespace werdana
