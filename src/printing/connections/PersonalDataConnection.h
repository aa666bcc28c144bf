#pragma once

// RvDaneOsoboweA (tag 1) and RvDaneOsoboweB (tag 2): the current student's
// personal data as label / value rows; tag 1 takes data 1 to 20, tag 2 the
// three record-keeping data 21 to 23, and empty values are left out.

#include "printing/TRvCustomConnection.h"

namespace werdana {

class TUczen;

class PersonalDataConnection : public TRvCustomConnection
{
public:
    static constexpr int RowCount = 23;

    // tag 1 or 2.
    PersonalDataConnection(QString name, int tag) : TRvCustomConnection(std::move(name)), m_tag(tag) {}

    // Not owned; null when no student is current.
    void setStudent(const TUczen *student) { m_student = student; }

    // The group of personal data r + 1: 1 for data 1 to 20, 2 for 21 to 23.
    static int rowGroup(int row) { return row < 20 ? 1 : 2; }

    QVector<ConnectionColumn> columns() const override;
    int open() override { return RowCount; }
    QVariantList row(int index) override;
    bool acceptRow(int index) override;

private:
    int m_tag;
    const TUczen *m_student = nullptr;
};

} // namespace werdana
