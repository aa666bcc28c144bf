#pragma once

// The birth date of the student dialog: a line the teacher types the date
// into as she reads it from a document (see TypedDate for the forms), with
// a calendar to pick it from (the button at its end, Alt+Down or F4). A
// finished date is shown as yyyy-MM-dd when the field is left; anything
// else stays as typed, so that the dialog can refuse it.

#include "mainwindow/students/models/TypedDate.h"

#include <QLineEdit>

class QCalendarWidget;

namespace werdana {

class BirthDateField : public QLineEdit
{
    Q_OBJECT

public:
    explicit BirthDateField(QWidget *parent = nullptr);

    // The date typed or picked; invalid unless the text is a whole date.
    QDate date() const;
    TypedDate typed() const { return ReadTypedDate(text()); }
    // Shows the date (an invalid one empties the field).
    void setDate(const QDate &date);

    // The calendar pop-up, made on first use.
    QCalendarWidget *calendar();
    void showCalendar();

signals:
    // The teacher typed or picked a date (not when setDate shows one).
    void dateEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QCalendarWidget *m_calendar = nullptr;
};

} // namespace werdana
