#pragma once

#include "group/Group.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QIcon>

#include <vector>

namespace werdana {

class GroupDocument;

// The student tree of the main window as a model: one top node for the open
// group (its name) and under it one node per student ("surname first name"),
// kept sorted by the sort criterion. It follows the document's signals, so
// every view of it is up to date after any change of the group.
class StudentTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The sort criteria of the setting "Kryterium sortowania".
    enum SortCriterion { ByName = 0, ByRegisterNumber = 1 };

    enum Roles {
        // TUczen * of a student node, null for the group node.
        StudentRole = Qt::UserRole + 1,
        IsGroupRole,
    };

    explicit StudentTreeModel(GroupDocument &document, QObject *parent = nullptr);

    int sortCriterion() const { return m_criterion; }
    // Re-sorts the students; a criterion other than 1 counts as 0.
    void setSortCriterion(int criterion);

    // The pictures of the group node and of a student node.
    void setIcons(const QIcon &group, const QIcon &student);

    // Invalid when no group is open.
    QModelIndex groupIndex() const;
    // Invalid for a student not listed.
    QModelIndex indexOf(const TUczen *student) const;
    TUczen *studentAt(const QModelIndex &index) const;
    bool isGroupNode(const QModelIndex &index) const;

    // Negative when a comes before b in the tree under that criterion:
    // with criterion 1, register numbers that both read as whole numbers
    // decide unless equal; then surnames and first names by the collator
    // (the model's own follows the user's locale, letter case counting).
    static int Compare(const TUczen &a, const TUczen &b, int criterion, const QCollator &collator);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // A listed student with its texts, converted once.
    struct Row
    {
        TUczen *student = nullptr;
        QString surname;
        QString firstName;
        int registerNumber = 0;
        bool hasRegisterNumber = false;
    };

    static Row MakeRow(TUczen *student);
    static int CompareRows(const Row &a, const Row &b, int criterion, const QCollator &collator);
    bool less(const Row &a, const Row &b) const { return CompareRows(a, b, m_criterion, m_collator) < 0; }
    int rowOf(const TUczen *student) const;
    // Where the row belongs among the others (itself left out).
    int sortedPosition(const Row &row, int skip) const;
    void rebuild();

    void onGroupReset();
    void onGroupDataChanged();
    void onStudentAdded(TUczen *student);
    void onStudentChanged(TUczen *student);
    void onStudentAboutToBeRemoved(TUczen *student);

    GroupDocument &m_document;
    int m_criterion = ByName;
    QCollator m_collator;
    bool m_hasGroup = false;
    std::vector<Row> m_rows;
    QIcon m_groupIcon;
    QIcon m_studentIcon;
};

} // namespace werdana
