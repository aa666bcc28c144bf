#include "printing/connections/StatisticsConnection.h"

#include "core/Win1250.h"
#include "group/Group.h"

namespace werdana {

void StatisticsConnection::setAssessment(const TOcena *assessment)
{
    m_assessment = assessment;
    m_list.clear();
    m_builtScope = -1;
}

QVector<ConnectionColumn> StatisticsConnection::columns() const
{
    return {{QStringLiteral("Element"), ColumnType::Text, 50}, {QStringLiteral("Oceny"), ColumnType::Text, 100}};
}

const std::vector<TElementStat> &StatisticsConnection::elements(std::int32_t scope)
{
    if (scope != m_builtScope)
        m_list.clear();
    if (m_list.empty() && m_assessment) {
        for (const auto &element : m_assessment->elements)
            collect(*element, 0, scope);
    }
    m_builtScope = scope;
    return m_list;
}

void StatisticsConnection::collect(const TOcenaElementSch &element, int depth, std::int32_t scope)
{
    TElementStat stat;
    stat.depth = depth;
    stat.element = &element;
    if (!element.assignments.empty() && element.scale >= 1) {
        stat.scale = m_assessment->findScale(element.scale);
        if (stat.scale) {
            const int grades = int(stat.scale->grades.size());
            stat.histogram.assign(std::size_t(grades), 0);
            for (const auto &assignment : element.assignments) {
                if (scope != 0 && assignment->student != scope)
                    continue;
                for (const std::int32_t position : assignment->ticks) {
                    if (position < 0 || position >= std::int32_t(element.expressions.size()))
                        continue;
                    const int level = element.expressions[std::size_t(position)]->grade;
                    // A level outside the scale is not counted.
                    if (level >= 1 && level <= grades) {
                        ++stat.histogram[std::size_t(level - 1)];
                        ++stat.total;
                    }
                }
            }
            if (stat.total == 0)
                stat.histogram.clear();
        }
    }
    m_list.push_back(std::move(stat));
    for (const auto &child : element.children)
        collect(*child, depth + 1, scope);
}

int StatisticsConnection::open()
{
    return int(elements(m_scope).size());
}

QVariantList StatisticsConnection::row(int index)
{
    const std::vector<TElementStat> &list = elements(m_scope);
    if (index < 0 || index >= int(list.size()))
        return {QString(), QString()};
    const TElementStat &stat = list[std::size_t(index)];
    const QString indent(stat.depth * 2, QLatin1Char(' '));
    QString name = indent + FromWin1250(stat.element->name);
    QString grades;
    if (!stat.histogram.empty() && stat.scale) {
        name += QStringLiteral(" - ") + FromWin1250(stat.element->scaleName);
        QStringList lines;
        for (std::size_t level = 0; level < stat.histogram.size(); ++level) {
            const std::string *gradeName = stat.scale->gradeName(int(level) + 1);
            lines.append(QStringLiteral("%1 - %2: %3 (%4 %)")
                             .arg(indent, gradeName ? FromWin1250(*gradeName) : QString())
                             .arg(stat.histogram[level])
                             .arg(stat.histogram[level] * 100 / stat.total));
        }
        grades = lines.join(QStringLiteral("\r\n"));
    }
    return {name, grades};
}

} // namespace werdana
