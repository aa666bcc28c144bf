#pragma once

// Reading a date as a teacher types it: "2018-05-14" as the field shows
// dates, "14.05.2018" as Polish documents write them, or the eight digits
// alone ("20180514", "14052018").

#include <QDate>
#include <QString>

namespace werdana {

struct TypedDate
{
    enum class State {
        Empty,      // nothing but blanks
        Valid,      // date holds the day typed
        Incomplete, // a date begun but not finished ("2018-05", "14.05.")
        Impossible, // a whole date that no calendar has ("2018-02-30"), or not a date at all
    };

    State state = State::Empty;
    QDate date; // valid only in the Valid state
};

TypedDate ReadTypedDate(const QString &text);

} // namespace werdana
