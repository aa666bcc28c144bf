/*
 * Presents the open group's assessments as a flat list model that holds no copies, only a row
 * count kept in step with the document's notices. Each row is read live from the group's
 * assessments by index. The count keeps the view's rows consistent with the list between a change
 * and its notice. Removal spans two notices: the about-to-be-removed one opens the removal, the
 * removed one closes it, and m_removing links them.
 */
#include "mainwindow/grading/models/AssessmentListModel.h"

#include "group/GroupDocument.h"

namespace werdana {

AssessmentListModel::AssessmentListModel(GroupDocument &document, QObject *parent)
    : QAbstractListModel(parent), m_document(document)
{
    auto reset = [this] {
        beginResetModel();
        // With no open group the model is empty. This lambda also runs once at the end of the
        // constructor to set the first count.
        m_count = m_document.isOpen() ? int(m_document.group()->assessments.size()) : 0;
        endResetModel();
    };
    connect(&m_document, &GroupDocument::groupReset, this, reset);
    connect(&m_document, &GroupDocument::assessmentAdded, this, [this](TOcena *assessment) {
        // rowOf searches the already updated list, so an assessment appended at the end is found
        // at the old count. Example: with 3 rows, a new one lands at row 3, equal to m_count, and
        // is inserted as row 3.
        const int row = rowOf(assessment);
        if (row != m_count) {
            // Not appended at the end (never done today): take the list anew.
            beginResetModel();
            m_count = int(m_document.group()->assessments.size());
            endResetModel();
            return;
        }
        beginInsertRows({}, row, row);
        ++m_count;
        endInsertRows();
    });
    connect(&m_document, &GroupDocument::assessmentChanged, this, [this](TOcena *assessment) {
        const int row = rowOf(assessment);
        if (row >= 0)
            emit dataChanged(index(row), index(row));
    });
    connect(&m_document, &GroupDocument::assessmentAboutToBeRemoved, this, [this](TOcena *assessment) {
        const int row = rowOf(assessment);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        // The flag records that beginRemoveRows was called, so the removed notice ends the removal
        // only then. An assessment not in the list opens nothing and so closes nothing.
        m_removing = true;
    });
    connect(&m_document, &GroupDocument::assessmentRemoved, this, [this] {
        if (!m_removing)
            return;
        m_removing = false;
        // The count drops only here, after the document has removed the entry, so it matches the
        // list when endRemoveRows is called.
        --m_count;
        endRemoveRows();
    });
    reset();
}

int AssessmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

TOcena *AssessmentListModel::assessmentAt(int row) const
{
    // Rows past m_count are refused even if the list is already longer, so the view never sees a
    // row it was not told about.
    if (row < 0 || row >= m_count || !m_document.isOpen())
        return nullptr;
    const auto &list = m_document.group()->assessments;
    // A second bound against the list itself covers a count that is briefly larger than the list.
    return std::size_t(row) < list.size() ? list[std::size_t(row)].get() : nullptr;
}

int AssessmentListModel::rowOf(const TOcena *assessment) const
{
    if (!assessment || !m_document.isOpen())
        return -1;
    const auto &list = m_document.group()->assessments;
    // The search compares pointers, so it finds the exact object, not an equal one.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == assessment)
            return int(i);
    return -1;
}

QVariant AssessmentListModel::data(const QModelIndex &index, int role) const
{
    const TOcena *assessment = index.isValid() ? assessmentAt(index.row()) : nullptr;
    if (!assessment)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return assessment->displayName();
    case AssessmentNumerRole:
        return assessment->Numer;
    case AssessmentRole:
        // The pointer is wrapped as void * so QVariant needs no registration of TOcena; readers
        // cast it back.
        return QVariant::fromValue(static_cast<void *>(const_cast<TOcena *>(assessment)));
    default:
        return {};
    }
}

} // namespace werdana
