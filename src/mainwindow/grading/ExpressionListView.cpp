/*
 * A list view for expressions that installs ExpressionItemDelegate and routes input. Space toggles
 * the current row through the model. A right-button press selects the row and emits
 * contextMenuWanted. A double click outside the check box emits editRequested. selectionTouched
 * fires on clicks, on current-index changes and on right presses, so the owner can rebuild its
 * commands.
 */
#include "mainwindow/grading/ExpressionListView.h"

#include "mainwindow/grading/ExpressionItemDelegate.h"
#include "mainwindow/grading/models/ExpressionListModel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace werdana {

ExpressionListView::ExpressionListView(QWidget *parent) : QListView(parent)
{
    setObjectName(QStringLiteral("WyrOc"));
    setAccessibleName(QStringLiteral("Wyrażenia oceniające"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_delegate = new ExpressionItemDelegate(this);
    connect(this, &QAbstractItemView::clicked, this, &ExpressionListView::selectionTouched);
}

void ExpressionListView::setExpressionModel(ExpressionListModel *model)
{
    m_model = model;
    setModel(model);
    // The connection is made after setModel because setModel replaces the selection model. Calling
    // this again connects the new selection model as well.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ExpressionListView::selectionTouched);
}

int ExpressionListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ExpressionListView::keyPressEvent(QKeyEvent *event)
{
    // Space needs a model and a valid current index. The toggle goes straight to the model, not
    // through the delegate, and the key is accepted so the base class does not also act on it.
    if (event->key() == Qt::Key_Space && m_model && currentIndex().isValid()) {
        m_model->toggle(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ExpressionListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        const QModelIndex under = indexAt(event->position().toPoint());
        if (under.isValid())
            setCurrentIndex(under);
        // selectionTouched is emitted before the menu request, so the owner's commands match the
        // newly selected row when the menu is built.
        emit selectionTouched();
        emit contextMenuWanted(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ExpressionListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex under = indexAt(event->position().toPoint());
    // A double click on the box, or outside any item, is left to the base class. There the
    // delegate's editorEvent swallows it on the box, so ticking twice quickly never opens the
    // editor.
    if (event->button() == Qt::LeftButton && under.isValid()
        && !m_delegate->checkRect(visualRect(under)).adjusted(-2, -2, 2, 2).contains(event->position().toPoint())) {
        emit editRequested();
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

} // namespace werdana
