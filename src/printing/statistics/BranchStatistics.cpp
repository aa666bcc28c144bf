/*
 * Builds a table of grade histograms, students by scales, for one assessment element and its
 * subtree. visit() walks the tree in pre-order. It adds a column the first time it meets a scale
 * with grades and a row the first time a student appears in an assignment. It counts each valid
 * tick into that student's cell and into the group's cell for the column. The constructor then
 * appends the group row and pads every row to the number of columns. The free functions turn a
 * histogram into detail text and size the table's columns.
 */
#include "printing/statistics/BranchStatistics.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <algorithm>

namespace werdana {

BranchStatistics::BranchStatistics(const TWerdana &group, const TOcena &assessment, const TOcenaElementSch &element)
{
    std::vector<TLicznoscOcen> groupCells;
    visit(group, assessment, element, groupCells);
    // With no student rows there is no group row either, even if columns were found.
    if (m_rows.empty())
        return;
    StatisticsRow whole;
    whole.name = GroupRowName;
    whole.cells.reserve(groupCells.size());
    for (TLicznoscOcen &histogram : groupCells)
        whole.cells.emplace_back(std::move(histogram));
    m_rows.push_back(std::move(whole));
    // Rows created before later columns were added have shorter cell vectors; padding them with
    // empty optionals lets cell() index any column.
    for (StatisticsRow &row : m_rows)
        row.cells.resize(m_columns.size());
}

// Linear search; -1 when no column has this scale.
int BranchStatistics::columnOf(std::int32_t scale) const
{
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].scale == scale)
            return int(c);
    return -1;
}

// Linear search; -1 when no row has this student.
int BranchStatistics::rowOf(std::int32_t student) const
{
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].student == student)
            return int(r);
    return -1;
}

void BranchStatistics::visit(const TWerdana &group, const TOcena &assessment, const TOcenaElementSch &element,
    std::vector<TLicznoscOcen> &groupCells)
{
    // Elements with scale 0 or below count nothing themselves, but their children are still
    // visited.
    if (element.scale > 0) {
        const TSkalaOcen *scale = assessment.findScale(element.scale);
        // A scale number not found in the assessment counts as zero levels, and such an element is
        // skipped like a scale with no grades.
        const int levels = scale ? int(scale->grades.size()) : 0;
        int column = columnOf(element.scale);
        if (column < 0 && levels > 0) {
            StatisticsColumn added;
            added.scale = element.scale;
            added.name = FromWin1250(element.scaleName);
            added.levels = levels;
            for (const auto &grade : scale->grades)
                added.levelNames.append(FromWin1250(grade->Tekst));
            m_columns.push_back(std::move(added));
            // The group histogram is added together with its column, so groupCells[c] always
            // belongs to m_columns[c].
            groupCells.emplace_back(levels);
            column = int(m_columns.size()) - 1;
        }
        if (column >= 0 && levels > 0) {
            const int expressions = int(element.expressions.size());
            for (const auto &assignment : element.assignments) {
                int row = rowOf(assignment->student);
                if (row < 0) {
                    const TUczen *student = group.findStudent(assignment->student);
                    if (!student)
                        continue;
                    StatisticsRow added;
                    added.student = student->Numer;
                    added.name = FromWin1250(student->pd(PdImie)) + QLatin1Char(' ') + FromWin1250(student->pd(PdNazwisko));
                    m_rows.push_back(std::move(added));
                    row = int(m_rows.size()) - 1;
                }
                std::vector<std::optional<TLicznoscOcen>> &cells = m_rows[std::size_t(row)].cells;
                // A row created while there were fewer columns has a shorter cells vector, so it
                // grows here.
                if (cells.size() <= std::size_t(column))
                    cells.resize(std::size_t(column) + 1);
                std::optional<TLicznoscOcen> &cell = cells[std::size_t(column)];
                if (!cell)
                    cell.emplace(levels);
                for (const std::int32_t position : assignment->ticks) {
                    // A tick past the expressions (a damaged file) counts nothing.
                    if (position < 0 || position >= expressions)
                        continue;
                    // The tick's position picks an expression, and that expression's grade is the
                    // level counted.
                    const int level = element.expressions[std::size_t(position)]->grade;
                    cell->add(level);
                    groupCells[std::size_t(column)].add(level);
                }
            }
        }
    }
    for (const auto &child : element.children)
        visit(group, assessment, *child, groupCells);
}

const TLicznoscOcen *BranchStatistics::cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= int(m_columns.size()))
        return nullptr;
    const std::optional<TLicznoscOcen> &histogram = m_rows[std::size_t(row)].cells[std::size_t(column)];
    return histogram ? &*histogram : nullptr;
}

QString BranchStatistics::detailText(int row, int column) const
{
    const TLicznoscOcen *histogram = cell(row, column);
    return histogram ? StatisticsDetailText(*histogram, m_columns[std::size_t(column)]) : QString();
}

QString StatisticsDetailText(const TLicznoscOcen &histogram, const StatisticsColumn &column)
{
    // An empty histogram gives no text.
    if (histogram.total() <= 0)
        return QString();
    QStringList lines;
    for (int level = 1; level <= histogram.levels(); ++level) {
        // Level names are 1-based; a level beyond the stored names falls back to "Stopień n".
        const QString name = level <= column.levelNames.size() ? column.levelNames[level - 1]
                                                               : QStringLiteral("Stopień %1").arg(level);
        lines.append(QStringLiteral("%1: %2 (%3 %)").arg(name).arg(histogram.count(level)).arg(histogram.percent(level)));
    }
    lines.append(QStringLiteral("Łącznie %1 wybranych wyrażeń oceniających.").arg(histogram.total()));
    return lines.join(QLatin1Char('\n'));
}

// Width of each column after the first. The client width, minus the first column and the
// columnCount + 1 separating lines, is shared among the other columnCount − 1 columns, with a
// floor of 24. For example, 600, 200, 5 and 1 give (600 − 200 − 6) / 4 = 98. One column or fewer
// gives 0.
int StatisticsColumnWidth(int clientWidth, int firstColumnWidth, int columnCount, int lineWidth)
{
    if (columnCount <= 1)
        return 0;
    const int width = (clientWidth - firstColumnWidth - (columnCount + 1) * lineWidth) / (columnCount - 1);
    return std::max(width, 24);
}

} // namespace werdana
