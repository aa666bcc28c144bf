/*
 * Presents the open group as a two-level item model: a single group node at the top and one child
 * per student, held in m_rows in sorted order. Each Row caches the decoded surname, first name and
 * register number, so sorting does not reconvert Win1250 text. GroupDocument signals drive every
 * change: resets rebuild m_rows, while additions, edits and removals insert, move or erase one row
 * at its sorted place inside the matching begin/end notifications. An index carries only its kind
 * in the internal id, and a student node is identified by its row.
 */
#include "mainwindow/students/models/StudentTreeModel.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"

#include <algorithm>

namespace werdana {

namespace {

// Internal ids of the two kinds of node.
constexpr quintptr GroupNodeId = 0;
// Every student index shares this id, so its row number is what picks the Row.
constexpr quintptr StudentNodeId = 1;

} // namespace

StudentTreeModel::StudentTreeModel(GroupDocument &document, QObject *parent)
    : QAbstractItemModel(parent), m_document(document)
{
    // Letter case takes part in comparing names, so two surnames differing only in case do not
    // compare equal.
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
    connect(&document, &GroupDocument::groupReset, this, &StudentTreeModel::onGroupReset);
    // A reset of the student list is handled like a reset of the whole group, by a full rebuild.
    connect(&document, &GroupDocument::studentsReset, this, &StudentTreeModel::onGroupReset);
    connect(&document, &GroupDocument::groupDataChanged, this, &StudentTreeModel::onGroupDataChanged);
    connect(&document, &GroupDocument::studentAdded, this, &StudentTreeModel::onStudentAdded);
    connect(&document, &GroupDocument::studentChanged, this, &StudentTreeModel::onStudentChanged);
    connect(&document, &GroupDocument::studentAboutToBeRemoved, this, &StudentTreeModel::onStudentAboutToBeRemoved);
    // Fills m_rows with no reset notification, since no view can be attached yet.
    rebuild();
}

void StudentTreeModel::setSortCriterion(int criterion)
{
    criterion = criterion == ByRegisterNumber ? ByRegisterNumber : ByName;
    if (criterion == m_criterion)
        return;
    // Persistent indexes, such as a view's selection and current item, are recorded as the
    // students they point at, so that after the sort each can be moved to its student's new row.
    const QModelIndexList persistent = persistentIndexList();
    std::vector<const TUczen *> before;
    for (const QModelIndex &index : persistent)
        before.push_back(isGroupNode(index) ? nullptr : studentAt(index));

    emit layoutAboutToBeChanged({groupIndex()}, QAbstractItemModel::VerticalSortHint);
    m_criterion = criterion;
    // Rows that compare equal keep their current order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const Row &a, const Row &b) { return less(a, b); });
    QModelIndexList after;
    for (std::size_t i = 0; i < before.size(); ++i)
        after.append(before[i] ? indexOf(before[i]) : persistent[qsizetype(i)]);
    changePersistentIndexList(persistent, after);
    emit layoutChanged({groupIndex()}, QAbstractItemModel::VerticalSortHint);
}

void StudentTreeModel::setIcons(const QIcon &group, const QIcon &student)
{
    m_groupIcon = group;
    m_studentIcon = student;
    if (!m_hasGroup)
        return;
    // Only the decoration role is announced, for the group node and then for the whole run of
    // student rows.
    emit dataChanged(groupIndex(), groupIndex(), {Qt::DecorationRole});
    if (!m_rows.empty())
        emit dataChanged(index(0, 0, groupIndex()), index(int(m_rows.size()) - 1, 0, groupIndex()),
            {Qt::DecorationRole});
}

QModelIndex StudentTreeModel::groupIndex() const
{
    return m_hasGroup ? createIndex(0, 0, GroupNodeId) : QModelIndex();
}

QModelIndex StudentTreeModel::indexOf(const TUczen *student) const
{
    const int row = rowOf(student);
    return row < 0 ? QModelIndex() : createIndex(row, 0, StudentNodeId);
}

TUczen *StudentTreeModel::studentAt(const QModelIndex &index) const
{
    // Indexes of another model, the group node and rows past the end all give null.
    if (!index.isValid() || index.model() != this || index.internalId() != StudentNodeId)
        return nullptr;
    return index.row() < int(m_rows.size()) ? m_rows[std::size_t(index.row())].student : nullptr;
}

bool StudentTreeModel::isGroupNode(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.internalId() == GroupNodeId;
}

int StudentTreeModel::Compare(const TUczen &a, const TUczen &b, int criterion, const QCollator &collator)
{
    // Each student is wrapped in a Row for the comparison; MakeRow takes a non-const pointer, but
    // the Rows are only read here.
    return CompareRows(
        MakeRow(const_cast<TUczen *>(&a)), MakeRow(const_cast<TUczen *>(&b)), criterion, collator);
}

StudentTreeModel::Row StudentTreeModel::MakeRow(TUczen *student)
{
    Row row;
    row.student = student;
    row.surname = FromWin1250(student->pd(PdNazwisko));
    row.firstName = FromWin1250(student->pd(PdImie));
    // toInt sets hasRegisterNumber false for text that is not a whole number, e.g. "" or "12a",
    // leaving registerNumber 0.
    row.registerNumber = FromWin1250(student->pd(PdNrWDzienniku)).toInt(&row.hasRegisterNumber);
    return row;
}

int StudentTreeModel::CompareRows(const Row &a, const Row &b, int criterion, const QCollator &collator)
{
    // Under ByRegisterNumber, "3" sorts before "12" because the numbers compare as integers; if
    // either side has no number, or both are equal, the names decide as under ByName.
    if (criterion == ByRegisterNumber && a.hasRegisterNumber && b.hasRegisterNumber &&
        a.registerNumber != b.registerNumber)
        return a.registerNumber < b.registerNumber ? -1 : 1;
    if (const int bySurname = collator.compare(a.surname, b.surname))
        return bySurname;
    if (const int byFirstName = collator.compare(a.firstName, b.firstName))
        return byFirstName;
    // Namesakes keep the order they were added in.
    if (a.student->Numer != b.student->Numer)
        return a.student->Numer < b.student->Numer ? -1 : 1;
    return 0;
}

int StudentTreeModel::rowOf(const TUczen *student) const
{
    if (!student)
        return -1;
    // A linear search by pointer; -1 when the student is null or not listed.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].student == student)
            return int(i);
    return -1;
}

int StudentTreeModel::sortedPosition(const Row &row, int skip) const
{
    int position = 0;
    // Counts the rows that sort before the given one, leaving out the row at skip. Example: rows
    // A, C, D and a new B give 1.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (i != skip && less(m_rows[std::size_t(i)], row))
            ++position;
    return position;
}

void StudentTreeModel::rebuild()
{
    // m_hasGroup follows the document on every rebuild; with no group the model has no rows at
    // all, not even the group node.
    m_rows.clear();
    TWerdana *group = m_document.group();
    m_hasGroup = group != nullptr;
    if (!group)
        return;
    m_rows.reserve(group->students.size());
    for (const auto &student : group->students)
        m_rows.push_back(MakeRow(student.get()));
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const Row &a, const Row &b) { return less(a, b); });
}

void StudentTreeModel::onGroupReset()
{
    beginResetModel();
    rebuild();
    endResetModel();
}

void StudentTreeModel::onGroupDataChanged()
{
    // Only the group node's data, such as its name, is announced as changed.
    if (m_hasGroup)
        emit dataChanged(groupIndex(), groupIndex());
}

void StudentTreeModel::onStudentAdded(TUczen *student)
{
    // Ignored with no group open, for a null student, or for one already listed, so a repeated
    // signal adds no second row.
    if (!m_hasGroup || !student || rowOf(student) >= 0)
        return;
    Row row = MakeRow(student);
    // Passing -1 leaves no row out, as the new one is not yet in m_rows.
    const int position = sortedPosition(row, -1);
    beginInsertRows(groupIndex(), position, position);
    m_rows.insert(m_rows.begin() + position, std::move(row));
    endInsertRows();
}

void StudentTreeModel::onStudentChanged(TUczen *student)
{
    const int from = rowOf(student);
    if (from < 0)
        return;
    Row row = MakeRow(student);
    // to is counted among the other rows, i.e. the index the row has once taken out and put back.
    const int to = sortedPosition(row, from);
    if (to != from) {
        // beginMoveRows counts the destination before the row is taken out.
        beginMoveRows(groupIndex(), from, from, groupIndex(), to > from ? to + 1 : to);
        m_rows.erase(m_rows.begin() + from);
        m_rows.insert(m_rows.begin() + to, std::move(row));
        endMoveRows();
    } else {
        // The position holds but the cached names may not, so the Row is replaced.
        m_rows[std::size_t(from)] = std::move(row);
    }
    const QModelIndex changed = indexOf(student);
    // Announced after any move, at the student's new row.
    emit dataChanged(changed, changed);
}

void StudentTreeModel::onStudentAboutToBeRemoved(TUczen *student)
{
    const int row = rowOf(student);
    if (row < 0)
        return;
    // Runs before the document removes the student, so the row is found by pointer and leaves the
    // model first.
    beginRemoveRows(groupIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// --- QAbstractItemModel -------------------------------------------------------

QModelIndex StudentTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 exists, and negative rows have no index.
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return m_hasGroup && row == 0 ? groupIndex() : QModelIndex();
    // Under the group node each row below the student count gives a student index; under a student
    // node nothing exists.
    if (isGroupNode(parent) && row < int(m_rows.size()))
        return createIndex(row, 0, StudentNodeId);
    return {};
}

QModelIndex StudentTreeModel::parent(const QModelIndex &child) const
{
    // Every student hangs under the group node; the group node itself is top level.
    if (child.isValid() && child.internalId() == StudentNodeId)
        return groupIndex();
    return {};
}

int StudentTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_hasGroup ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    return isGroupNode(parent) ? int(m_rows.size()) : 0;
}

int StudentTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant StudentTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (isGroupNode(index)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // The name is read from the document each time, not cached, so a groupDataChanged
            // signal is enough for views to show a new name.
            return m_document.group() ? FromWin1250(m_document.group()->name) : QString();
        case Qt::DecorationRole:
            // A null icon gives no decoration at all rather than an empty picture.
            return m_groupIcon.isNull() ? QVariant() : QVariant(m_groupIcon);
        case IsGroupRole:
            return true;
        case StudentRole:
            // The group node answers StudentRole with a null pointer, so callers can tell it from
            // a student.
            return QVariant::fromValue<void *>(nullptr);
        default:
            return {};
        }
    }
    if (index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Built from the cached Row, the same texts the rows are sorted by.
        return row.surname + QLatin1Char(' ') + row.firstName;
    case Qt::DecorationRole:
        return m_studentIcon.isNull() ? QVariant() : QVariant(m_studentIcon);
    case IsGroupRole:
        return false;
    case StudentRole:
        // The pointer is wrapped as void *; callers cast it back to TUczen *.
        return QVariant::fromValue<void *>(row.student);
    default:
        return {};
    }
}

Qt::ItemFlags StudentTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Both kinds of node are selectable; only student nodes tell views they never have children.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (isGroupNode(index) ? Qt::NoItemFlags : Qt::ItemNeverHasChildren);
}

} // namespace werdana
