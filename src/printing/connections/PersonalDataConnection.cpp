/*
 * Serves the current student's personal data as label and value rows over a fixed 23 rows;
 * acceptRow keeps only the rows of this connection's tag that have a value.
 */
#include "printing/connections/PersonalDataConnection.h"

#include "core/Win1250.h"
#include "group/Group.h"

namespace werdana {

QVector<ConnectionColumn> PersonalDataConnection::columns() const
{
    return {{QStringLiteral("Klucz"), ColumnType::Text, 50}, {QStringLiteral("Wartość"), ColumnType::Text, 100}};
}

QVariantList PersonalDataConnection::row(int index)
{
    // An index out of range, or no student, gives an empty pair rather than failing.
    if (!m_student || index < 0 || index >= RowCount)
        return {QString(), QString()};
    return {PersonalDataLabels()[std::size_t(index)], FromWin1250(m_student->pd(PersonalField(index)))};
}

bool PersonalDataConnection::acceptRow(int index)
{
    // For example, row 21 (datum 22) is accepted only by tag 2, and only when its stored value is
    // non-empty.
    return m_student && index >= 0 && index < RowCount && rowGroup(index) == m_tag
        && !m_student->pd(PersonalField(index)).empty();
}

} // namespace werdana
