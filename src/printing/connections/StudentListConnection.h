#pragma once

// RvUczniowie: one row per ticked student, the running number and the
// personal data 1 to 20.

#include "printing/TRvCustomConnection.h"
#include "printing/connections/StudentRows.h"

namespace werdana {

class StudentListConnection : public TRvCustomConnection
{
public:
    explicit StudentListConnection(StudentRows &rows) : TRvCustomConnection(QStringLiteral("RvUczniowie")), m_rows(rows) {}

    QVector<ConnectionColumn> columns() const override;
    int open() override { return CursorRows; }
    void first() override { m_rows.first(); }
    void next() override { m_rows.next(); }
    bool endOfData() const override { return m_rows.endOfData(); }
    QVariantList row(int index) override;

private:
    StudentRows &m_rows;
};

} // namespace werdana
