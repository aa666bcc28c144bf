#pragma once

// RvStatystyka: one row per element of the assessment (pre-order), the
// indented element name with its scale and the spread of the ticked
// expressions over the scale's grades, for the whole group (scope 0) or for
// one student (scope = the student's number). The element list is built on
// the first open and kept while the scope stays the same.

#include "printing/TRvCustomConnection.h"
#include "printing/statistics/ElementStatistics.h"

#include <cstdint>
#include <vector>

namespace werdana {

class TOcena;

class StatisticsConnection : public TRvCustomConnection
{
public:
    StatisticsConnection() : TRvCustomConnection(QStringLiteral("RvStatystyka")) {}

    // Not owned.
    void setAssessment(const TOcena *assessment);
    // 0: the whole group; otherwise the student's number.
    void setScope(std::int32_t scope) { m_scope = scope; }

    QVector<ConnectionColumn> columns() const override;
    int open() override;
    QVariantList row(int index) override;

    // The list built for scope, or the cached one when scope is unchanged.
    const std::vector<TElementStat> &elements(std::int32_t scope);
    // The scope the cached list was built for; -1 when none was built.
    std::int32_t builtScope() const { return m_builtScope; }

private:
    const TOcena *m_assessment = nullptr;
    std::int32_t m_scope = 0;
    std::int32_t m_builtScope = -1;
    std::vector<TElementStat> m_list;
};

} // namespace werdana
