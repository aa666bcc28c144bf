#pragma once

// RvUczniowiePola: one row per ticked student with the running number, the
// name, the date of birth when chosen, and the other chosen personal data
// gathered into one text, one item a line.

#include "printing/TRvCustomConnection.h"
#include "printing/connections/StudentRows.h"

#include <array>

namespace werdana {

class TUczen;

// The field check boxes after "Nazwisko i imię", in their order.
enum class StudentDataChoice {
    DataUr,
    Adres,
    Tel1,
    Tel2,
    NrEw,
    NrDz,
    ImieOjca,
    ImieMatki,
    Pesel,
    NrPolisy,
    NrLegit,
    Count
};

using StudentDataChoices = std::array<bool, std::size_t(StudentDataChoice::Count)>;

// The student's address as one line: street, house number, "/" flat,
// ", " postal code (unless it is a blank mask), town.
QString StudentAddress(const TUczen &student);
// "InneDane" of a student for the chosen fields.
QString OtherStudentData(const TUczen &student, const StudentDataChoices &choices);

class StudentFieldsConnection : public TRvCustomConnection
{
public:
    explicit StudentFieldsConnection(StudentRows &rows)
        : TRvCustomConnection(QStringLiteral("RvUczniowiePola")), m_rows(rows)
    {
        m_choices.fill(true);
    }

    void setChoices(const StudentDataChoices &choices) { m_choices = choices; }
    const StudentDataChoices &choices() const { return m_choices; }

    QVector<ConnectionColumn> columns() const override;
    int open() override { return CursorRows; }
    void first() override { m_rows.first(); }
    void next() override { m_rows.next(); }
    bool endOfData() const override { return m_rows.endOfData(); }
    QVariantList row(int index) override;

private:
    StudentRows &m_rows;
    StudentDataChoices m_choices;
};

} // namespace werdana
