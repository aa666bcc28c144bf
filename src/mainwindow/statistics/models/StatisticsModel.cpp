/*
 * Serves the statistics grid as a table over a BranchStatistics: column 0 holds row names and each
 * further column a scale, and data cells give their histogram, detail text and accessible strings
 * through roles. The chosen element is held as the assessment pointer plus the path of Numer
 * values, and element() walks that path again in the current assessment on each call, so a removed
 * branch reads as null. setElement, clear and refresh each rebuild the figures inside a model
 * reset.
 */
#include "mainwindow/statistics/models/StatisticsModel.h"

#include "group/Group.h"
#include "group/GroupDocument.h"

namespace werdana {

namespace {

// Depth first: each Numer is pushed before the search goes deeper and popped on a miss, so a hit
// leaves the Numers from the top down to the target; the second child (Numer 7) of a top element
// with Numer 3 gives {3, 7}.
bool PathTo(const TList<TOcenaElementSch> &elements, const TOcenaElementSch *target, std::vector<std::int32_t> &path)
{
    for (const auto &element : elements) {
        path.push_back(element->Numer);
        if (element.get() == target || PathTo(element->children, target, path))
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace

StatisticsModel::StatisticsModel(GroupDocument &document, QObject *parent)
    : QAbstractTableModel(parent), m_document(document)
{
}

std::vector<std::int32_t> StatisticsModel::pathOf(const TOcena &assessment, const TOcenaElementSch *element)
{
    std::vector<std::int32_t> path;
    // A null element, or one not in this assessment, gives an empty path.
    if (element && !PathTo(assessment.elements, element, path))
        path.clear();
    return path;
}

const TOcenaElementSch *StatisticsModel::element() const
{
    const TOcena *assessment = m_document.currentAssessment();
    // Null when another assessment is current than the one the path was taken in, or when the path
    // is empty because the root or nothing was chosen.
    if (!assessment || assessment != m_assessment || m_path.empty())
        return nullptr;
    const TList<TOcenaElementSch> *level = &assessment->elements;
    const TOcenaElementSch *found = nullptr;
    // Each Numer is looked up among the children of the element found before it; one missing step
    // makes the whole branch gone.
    for (const std::int32_t numer : m_path) {
        found = FindByNumer(*level, numer);
        if (!found)
            return nullptr;
        level = &found->children;
    }
    return found;
}

void StatisticsModel::setElement(const TOcenaElementSch *element)
{
    m_assessment = m_document.currentAssessment();
    m_path = m_assessment ? pathOf(*m_assessment, element) : std::vector<std::int32_t>();
    // True for the root (null element) under an assessment or for an element that was found; false
    // without an assessment or for an element not in it.
    m_chosen = m_assessment != nullptr && (element == nullptr || !m_path.empty());
    refresh();
}

void StatisticsModel::clear()
{
    beginResetModel();
    m_assessment = nullptr;
    m_path.clear();
    m_chosen = false;
    m_statistics = BranchStatistics();
    endResetModel();
}

void StatisticsModel::refresh()
{
    beginResetModel();
    const TOcenaElementSch *chosen = element();
    const TWerdana *group = m_document.group();
    // Missing any of the three gives empty statistics, which rowCount turns into no rows or the
    // single placeholder row.
    if (chosen && group && m_assessment)
        m_statistics = BranchStatistics(*group, *m_assessment, *chosen);
    else
        m_statistics = BranchStatistics();
    endResetModel();
}

QString StatisticsModel::placeholder() const
{
    // The root chosen shows nothing; a chosen branch that is gone asks again.
    if (m_document.currentAssessment() && !element() && !(m_chosen && m_path.empty()))
        return ChooseElement;
    return QString();
}

int StatisticsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_statistics.empty())
        return placeholder().isEmpty() ? 0 : 1;
    return int(m_statistics.rows().size());
}

int StatisticsModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 always exists, so the placeholder row has a cell to show in.
    return parent.isValid() ? 0 : 1 + int(m_statistics.columns().size());
}

bool StatisticsModel::isDataCell(const QModelIndex &index) const
{
    return index.isValid() && index.column() >= 1 && !m_statistics.empty();
}

QVariant StatisticsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (m_statistics.empty()) {
        // The tooltip shows what the narrow students column cuts off.
        if (index.column() == 0 && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole))
            return placeholder();
        return {};
    }
    const StatisticsRow &row = m_statistics.rows()[std::size_t(index.row())];
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return row.name;
        return {};
    }
    switch (role) {
    case HistogramRole:
        // Grid column c reads scale c - 1: column 1 is the first scale.
        return QVariant::fromValue(quintptr(m_statistics.cell(index.row(), index.column() - 1)));
    case DetailRole:
        return m_statistics.detailText(index.row(), index.column() - 1);
    case Qt::AccessibleTextRole:
        return row.name + QStringLiteral("; ") + m_statistics.columns()[std::size_t(index.column() - 1)].name;
    case Qt::AccessibleDescriptionRole: {
        const QString detail = m_statistics.detailText(index.row(), index.column() - 1);
        return detail.isEmpty() ? NoGrades : detail;
    }
    default:
        return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0)
        return FirstHeader;
    if (section - 1 < int(m_statistics.columns().size()))
        return m_statistics.columns()[std::size_t(section - 1)].name;
    return {};
}

Qt::ItemFlags StatisticsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QModelIndex StatisticsModel::groupRowFirstCell() const
{
    if (m_statistics.empty() || m_statistics.columns().empty())
        return {};
    // The group row is the last one: with 25 students there are 26 rows and this is index(25, 1).
    return index(int(m_statistics.rows().size()) - 1, 1);
}

QString StatisticsModel::cellInformation(const QModelIndex &index) const
{
    if (!isDataCell(index))
        return QString();
    const QString detail = data(index, DetailRole).toString();
    // For example "row name; scale name", a newline, then the counts or NoGrades when the detail
    // is empty.
    return data(index, Qt::AccessibleTextRole).toString() + QLatin1Char('\n') + (detail.isEmpty() ? NoGrades : detail);
}

QString StatisticsModel::hintText(int row, int column) const
{
    // row 0 is the header row, as on the grid.
    if (row == 0)
        return column == 0 ? QString() : headerData(column, Qt::Horizontal).toString();
    const QModelIndex cell = index(row - 1, column);
    if (!cell.isValid())
        return QString();
    if (isDataCell(cell))
        return data(cell, DetailRole).toString();
    // Column 0 and the placeholder row show their display text.
    return data(cell, Qt::DisplayRole).toString();
}

} // namespace werdana
