#pragma once

// The statistics of one branch of an assessment's element tree, as the
// "&Statystyka" tab shows them: one column per grading scale met in the
// branch (in the order the walk meets them), one row per student ticked or
// assessed in the branch (in the order the walk meets them) and, when there
// is any, a last row for the whole group. Each cell holds the histogram of
// the student's ticked expressions over the column's scale levels, or none.

#include "printing/TLicznoscOcen.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace werdana {

class TOcena;
class TOcenaElementSch;
class TWerdana;

struct StatisticsColumn
{
    std::int32_t scale = 0;
    // The scale name stored in the first element that brought the column.
    QString name;
    // The level names of the assessment's scale; empty when it has none.
    QStringList levelNames;
    int levels = 0;
};

struct StatisticsRow
{
    // The student's number; none on the whole group's row.
    std::optional<std::int32_t> student;
    // First name, a blank and surname; "Cała grupa" on the group row.
    QString name;
    // One per column; none when nothing was created for the cell.
    std::vector<std::optional<TLicznoscOcen>> cells;
};

class BranchStatistics
{
public:
    static inline const QString GroupRowName = QStringLiteral("Cała grupa");

    BranchStatistics() = default;
    // Walks the element and everything below it in pre-order.
    BranchStatistics(const TWerdana &group, const TOcena &assessment, const TOcenaElementSch &element);

    const std::vector<StatisticsColumn> &columns() const { return m_columns; }
    // The student rows, then the group row when there is any student row.
    const std::vector<StatisticsRow> &rows() const { return m_rows; }
    bool empty() const { return m_rows.empty(); }

    const TLicznoscOcen *cell(int row, int column) const;

    // The counts of a cell, one line per level ("name: count (percent %)")
    // and the total; empty for a cell without anything counted.
    QString detailText(int row, int column) const;

private:
    void visit(const TWerdana &group, const TOcena &assessment, const TOcenaElementSch &element,
        std::vector<TLicznoscOcen> &groupCells);
    int columnOf(std::int32_t scale) const;
    int rowOf(std::int32_t student) const;

    std::vector<StatisticsColumn> m_columns;
    std::vector<StatisticsRow> m_rows;
};

// The detail text of a histogram over a column's levels.
QString StatisticsDetailText(const TLicznoscOcen &histogram, const StatisticsColumn &column);

// The width of every data column so that they share what column 0 leaves
// of the grid: (client width - first column - (columns + 1) x line width)
// / (columns - 1), at least 24 pixels. columnCount counts column 0.
int StatisticsColumnWidth(int clientWidth, int firstColumnWidth, int columnCount, int lineWidth);

} // namespace werdana
