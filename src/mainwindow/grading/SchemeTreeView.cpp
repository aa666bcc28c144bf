/*
 * Presents a scheme model as a tree with its own triggers. F2 renames the current node, and a
 * double click on a node emits editRequested. A right press makes the node under the cursor
 * current and emits contextMenuWanted. Drag and drop moves nodes within the tree, and only onto
 * other nodes.
 */
#include "mainwindow/grading/SchemeTreeView.h"

#include "mainwindow/grading/models/SchemeTreeModel.h"
#include "mainwindow/grading/SchemeNameDelegate.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace werdana {

SchemeTreeView::SchemeTreeView(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("DrzewoSch"));
    setAccessibleName(QStringLiteral("Schemat oceniania"));
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With Qt's edit triggers off, editing starts only through renameCurrent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setAnimated(false);
    setExpandsOnDoubleClick(false);
    setItemsExpandable(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Long element names are shown whole, broken only between words.
    m_names = new SchemeNameDelegate(this);
}

void SchemeTreeView::setSchemeModel(SchemeTreeModel *model)
{
    m_model = model;
    setModel(model);
}

bool SchemeTreeView::renameCurrent()
{
    const QModelIndex current = currentIndex();
    // Nothing opens without a model, without a current node, or on the root node, and false
    // reports that.
    if (!m_model || !current.isValid() || m_model->isRoot(current))
        return false;
    edit(current);
    // edit() can decline, for instance when the item is not editable, so the view's state
    // afterwards tells whether an editor really opened.
    return state() == QAbstractItemView::EditingState;
}

void SchemeTreeView::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The open editor is looked for first as the current node's index widget, then as any line
    // edit in the viewport, and its text is committed to the model.
    if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(currentIndex())); editor)
        commitData(editor);
    else if (auto *open = viewport()->findChild<QLineEdit *>())
        commitData(open);
}

void SchemeTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && state() != QAbstractItemView::EditingState) {
        renameCurrent();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void SchemeTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // A press over empty space still asks for the menu and leaves the current node unchanged.
        const QModelIndex under = indexAt(event->position().toPoint());
        setFocus(Qt::MouseFocusReason);
        if (under.isValid())
            setCurrentIndex(under);
        emit contextMenuWanted(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void SchemeTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit editRequested();
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void SchemeTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // Drops land on nodes, never between them.
    QTreeView::dragMoveEvent(event);
    // Positions above, below or outside the nodes are refused, so every accepted drop lands on a
    // node.
    if (event->isAccepted() && dropIndicatorPosition() != QAbstractItemView::OnItem)
        event->ignore();
}

} // namespace werdana
