#pragma once

#include <QTreeView>

class QAction;
class QActionGroup;
class QMenu;

namespace werdana {

class GroupDocument;
class StudentTreeModel;
class TUczen;

// The student tree of the left panel ("DrzewoUczniow"): the group node with
// the students under it, sorted by "Kryterium sortowania". Selecting a node
// makes its student the document's current student (none for the group
// node); the tree follows the document's current student in turn. A right
// click selects the node under the mouse and opens the pop-up menu
// "MenuUcznia"; a double click runs the edit action. The tree never
// collapses.
//
// The add, edit and delete actions are the student table of the window's
// add/edit/delete dispatch: on a student node all three are enabled, on the
// group node add (a student) and edit (group data). StudentCommands runs
// them.
class StudentTree : public QTreeView
{
    Q_OBJECT

public:
    explicit StudentTree(GroupDocument &document, QWidget *parent = nullptr);

    StudentTreeModel *studentModel() const { return m_model; }

    QAction *addAction() const { return m_add; }       // "&Dodaj"
    QAction *editAction() const { return m_edit; }     // "&Edytuj", the menu's default
    QAction *deleteAction() const { return m_delete; } // "&Usuń"
    // "Nazwisko, imię" and "Numer w dzienniku, nazwisko, imię".
    QAction *sortByNameAction() const { return m_sortByName; }
    QAction *sortByNumberAction() const { return m_sortByNumber; }
    QMenu *menu() const { return m_menu; } // "MenuUcznia"

    // The student table of the dispatch.
    bool canAdd() const;
    bool canEdit() const;
    bool canDelete() const;
    bool isGroupNodeCurrent() const;

    // Stores the criterion in "Kryterium sortowania", ticks its menu item
    // and re-sorts.
    void setSortCriterion(int criterion);

signals:
    // The student table changed (another node became current).
    void tableChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void createMenu();
    void afterReset();
    void selectStudent(TUczen *student);
    void updateActions();

    GroupDocument &m_document;
    StudentTreeModel *m_model = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_add = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_delete = nullptr;
    QActionGroup *m_sortGroup = nullptr;
    QAction *m_sortByName = nullptr;
    QAction *m_sortByNumber = nullptr;
    // Set while the tree itself moves the selection to follow the document.
    bool m_following = false;
};

} // namespace werdana
