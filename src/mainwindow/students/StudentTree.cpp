/*
 * Shows the group document's students as a one-level tree under the group node and keeps the
 * tree's current node and the document's current student in step both ways. A user's move reaches
 * the document through currentChanged, and the document's changes come back through selectStudent.
 * m_following marks the second path so that currentChanged does not write back what it has just
 * followed. The add, edit and delete actions are refreshed on every change of current node and
 * before the menu opens.
 */
#include "mainwindow/students/StudentTree.h"

#include "mainwindow/students/StudentTreeIcons.h"
#include "mainwindow/students/models/StudentTreeModel.h"

#include "core/Config.h"
#include "group/GroupDocument.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace werdana {

StudentTree::StudentTree(GroupDocument &document, QWidget *parent) : QTreeView(parent), m_document(document)
{
    setObjectName(QStringLiteral("DrzewoUczniow"));
    setAccessibleName(QStringLiteral("Uczniowie"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIndentation(14);

    // Connected before the model is made, so that it runs before the row goes:
    // the selection then does not wander to a neighbour of the removed student.
    connect(&document, &GroupDocument::studentAboutToBeRemoved, this, [this] { m_following = true; });
    // The model has to exist before createMenu, which reads its sort criterion to tick the
    // matching menu item.
    m_model = new StudentTreeModel(document, this);
    m_model->setIcons(GroupNodeIcon(), StudentNodeIcon());
    m_model->setSortCriterion(Cfg().kryteriumSortowania);
    createMenu(); // before the model: setting it reports a current node
    setModel(m_model);

    // Expanding any node that collapses keeps the tree always open, whatever collapsed it.
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { expand(index); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &StudentTree::afterReset);
    // New rows are expanded so that a student added under the group node shows at once.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { expandAll(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The edit action's enabled state is checked first, so a double click does nothing when
        // the menu entry would be greyed out, e.g. with the document closed.
        if (index.isValid() && m_edit->isEnabled())
            m_edit->trigger();
    });
    connect(&document, &GroupDocument::currentStudentChanged, this, &StudentTree::selectStudent);
    // A removed student leaves the group node current, as no student is.
    connect(&document, &GroupDocument::studentRemoved, this, [this] {
        // The flag set on studentAboutToBeRemoved is dropped only now that the row is gone, so the
        // interim current changes the model made during the removal never reached the document.
        m_following = false;
        selectStudent(m_document.currentStudent());
    });
    // Run once by hand because the model was set before the reset signal was connected.
    afterReset();
}

void StudentTree::createMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MenuUcznia"));
    m_add = new QAction(QStringLiteral("&Dodaj"), this);
    m_add->setObjectName(QStringLiteral("Dodaj"));
    m_edit = new QAction(QStringLiteral("&Edytuj"), this);
    m_edit->setObjectName(QStringLiteral("Edytuj"));
    m_delete = new QAction(QStringLiteral("&Usuń"), this);
    m_delete->setObjectName(QStringLiteral("Usun"));
    m_menu->addAction(m_add);
    m_menu->addAction(m_edit);
    m_menu->addAction(m_delete);
    m_menu->setDefaultAction(m_edit);
    m_menu->addSeparator();

    QMenu *sorting = m_menu->addMenu(QStringLiteral("Kryterium sortowania"));
    m_sortGroup = new QActionGroup(this);
    m_sortGroup->setExclusive(true);
    m_sortByName = sorting->addAction(QStringLiteral("Nazwisko, imię"));
    m_sortByNumber = sorting->addAction(QStringLiteral("Numer w dzienniku, nazwisko, imię"));
    for (QAction *a : {m_sortByName, m_sortByNumber}) {
        a->setCheckable(true);
        m_sortGroup->addAction(a);
    }
    (m_model->sortCriterion() == StudentTreeModel::ByRegisterNumber ? m_sortByNumber : m_sortByName)->setChecked(true);
    connect(m_sortByName, &QAction::triggered, this, [this] { setSortCriterion(StudentTreeModel::ByName); });
    connect(m_sortByNumber, &QAction::triggered, this, [this] { setSortCriterion(StudentTreeModel::ByRegisterNumber); });
    updateActions();
}

void StudentTree::setSortCriterion(int criterion)
{
    // Any value other than ByRegisterNumber falls back to ByName, so a stored criterion of, say, 7
    // becomes ByName and is written back as such.
    criterion = criterion == StudentTreeModel::ByRegisterNumber ? criterion : StudentTreeModel::ByName;
    Cfg().kryteriumSortowania = criterion;
    (criterion == StudentTreeModel::ByRegisterNumber ? m_sortByNumber : m_sortByName)->setChecked(true);
    m_model->setSortCriterion(criterion);
    // After re-sorting, the current row may have moved out of view, so it is scrolled back into
    // sight.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

bool StudentTree::isGroupNodeCurrent() const
{
    return m_model->isGroupNode(currentIndex());
}

bool StudentTree::canAdd() const
{
    // Add needs an open document and a current node that is either the group node or a student;
    // with no current node it is false.
    return m_document.isOpen() && (isGroupNodeCurrent() || m_model->studentAt(currentIndex()));
}

bool StudentTree::canEdit() const
{
    // Same condition as add: on the group node the edit action edits the group data rather than a
    // student.
    return canAdd();
}

bool StudentTree::canDelete() const
{
    // Only student nodes can be deleted, so the group node is never removed from here.
    return m_document.isOpen() && m_model->studentAt(currentIndex());
}

void StudentTree::updateActions()
{
    m_add->setEnabled(canAdd());
    m_edit->setEnabled(canEdit());
    m_delete->setEnabled(canDelete());
}

void StudentTree::afterReset()
{
    expandAll();
    selectStudent(m_document.currentStudent());
}

void StudentTree::selectStudent(TUczen *student)
{
    // A null student, or one the model cannot find, falls back to the group node; if even that
    // index is invalid, the current index is cleared.
    QModelIndex target = student ? m_model->indexOf(student) : QModelIndex();
    if (!target.isValid())
        target = m_model->groupIndex();
    // An unchanged target triggers no currentChanged call, so the actions are refreshed here
    // instead.
    if (target == currentIndex()) {
        updateActions();
        return;
    }
    // While this is set, currentChanged leaves the document alone, since the document is the
    // source of this move.
    m_following = true;
    if (target.isValid())
        setCurrentIndex(target);
    else
        selectionModel()->clearCurrentIndex();
    m_following = false;
    if (target.isValid())
        scrollTo(target);
    updateActions();
}

void StudentTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (!m_following) {
        // studentAt yields null for the group node, so choosing it leaves the document with no
        // current student.
        m_document.setCurrentStudent(m_model->studentAt(current));
    }
    updateActions();
    // Emitted even for moves that follow the document, as the enabled actions change either way.
    emit tableChanged();
}

void StudentTree::mousePressEvent(QMouseEvent *event)
{
    // A right click selects the node under the mouse before the menu opens.
    if (event->button() == Qt::RightButton) {
        // The press is not passed on to QTreeView, so a right click starts no drag; a click on
        // empty space keeps the current node.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            setCurrentIndex(index);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void StudentTree::contextMenuEvent(QContextMenuEvent *event)
{
    // With no document open, no menu appears at all.
    if (!m_document.isOpen())
        return;
    updateActions();
    QPoint at = event->globalPos();
    // A menu opened from the keyboard appears under the current row rather than at the pointer;
    // visualRect is in viewport coordinates, hence the mapping from the viewport.
    if (event->reason() != QContextMenuEvent::Mouse && currentIndex().isValid())
        at = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    m_menu->popup(at);
    event->accept();
}

} // namespace werdana
