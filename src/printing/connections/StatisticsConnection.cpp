/*
 * Serves one statistics row per element of an assessment, caching the built list by scope. open()
 * and row() both go through elements(), so the list is built once and reused until the scope or
 * the assessment changes.
 */
#include "printing/connections/StatisticsConnection.h"

#include "group/Group.h"

namespace werdana {

void StatisticsConnection::setAssessment(const TOcena *assessment)
{
    m_assessment = assessment;
    m_list.clear();
    // A new assessment drops the cache, so the next elements() call rebuilds the list even for the
    // same scope.
    m_builtScope = -1;
}

QVector<ConnectionColumn> StatisticsConnection::columns() const
{
    return {{QStringLiteral("Element"), ColumnType::Text, 50}, {QStringLiteral("Oceny"), ColumnType::Text, 100}};
}

const std::vector<TElementStat> &StatisticsConnection::elements(std::int32_t scope)
{
    if (scope != m_builtScope) {
        m_list.clear();
        m_builtScope = -1;
    }
    // With no assessment the list stays empty and builtScope stays -1, so open() reports 0 rows.
    // Scope 0 is a valid built scope; only -1 means nothing was built.
    if (m_builtScope < 0 && m_assessment) {
        m_list = BuildElementStats(*m_assessment, scope);
        m_builtScope = scope;
    }
    return m_list;
}

int StatisticsConnection::open()
{
    return int(elements(m_scope).size());
}

QVariantList StatisticsConnection::row(int index)
{
    const std::vector<TElementStat> &list = elements(m_scope);
    // An index outside the list gives an empty pair.
    if (index < 0 || index >= int(list.size()))
        return {QString(), QString()};
    const ElementStatText text = ElementStatRow(list[std::size_t(index)]);
    return {text.element, text.grades};
}

} // namespace werdana
