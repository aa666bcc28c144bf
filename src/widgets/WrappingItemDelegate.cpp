/*
 * Makes an item view's rows as tall as their wrapped text. sizeHint asks the style for the item's
 * size with its rectangle set to the cell's width. Whenever the viewport or a tree column changes
 * width, relayout has the view lay its items out again, so the heights follow. The constructor
 * installs the delegate and turns off elision, uniform row sizes and the horizontal scroll bar, so
 * text must wrap at the visible width.
 */
#include "WrappingItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace werdana {

WrappingItemDelegate::WrappingItemDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view)
{
    view->setItemDelegate(this);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto *tree = qobject_cast<QTreeView *>(view)) {
        tree->setWordWrap(true);
        tree->setUniformRowHeights(false);
        tree->header()->setStretchLastSection(true);
        connect(tree->header(), &QHeaderView::sectionResized, this, &WrappingItemDelegate::relayout);
    }
    if (auto *list = qobject_cast<QListView *>(view)) {
        list->setWordWrap(true);
        list->setUniformItemSizes(false);
        list->setResizeMode(QListView::Adjust);
    }
    m_viewport = view->viewport();
    view->viewport()->installEventFilter(this);
}

int WrappingItemDelegate::cellWidth(const QModelIndex &index) const
{
    int width = m_view->viewport()->width();
    if (auto *tree = qobject_cast<QTreeView *>(m_view)) {
        // A tree with a visible header or several columns uses the column's width; otherwise the
        // viewport's width is used.
        if (!tree->header()->isHidden() || tree->header()->count() > 1)
            width = tree->columnWidth(index.column());
        if (index.column() == tree->treePosition() || (tree->treePosition() < 0 && index.column() == 0)) {
            // Counts the item's levels below the root. In a decorated tree, a child of a top-level
            // item has depth 2, so at width 200 with indentation 20 it gets 160; 40 is the floor.
            int depth = tree->rootIsDecorated() ? 1 : 0;
            for (QModelIndex p = index.parent(); p.isValid() && p != tree->rootIndex(); p = p.parent())
                ++depth;
            width -= depth * tree->indentation();
        }
    }
    return std::max(width, 40);
}

void WrappingItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideNone;
}

QSize WrappingItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style wraps the text at the width of the option's rectangle.
    opt.rect = QRect(0, 0, cellWidth(index), 1 << 16);
    const QWidget *widget = m_view;
    const QStyle *style = widget->style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
    size.setWidth(std::min(size.width(), opt.rect.width()));
    return size;
}

bool WrappingItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_viewport)
        relayout();
    return QStyledItemDelegate::eventFilter(watched, event);
}

void WrappingItemDelegate::relayout()
{
    // Row heights depend on the width only: a change of height alone (or a
    // repeated notice) needs no new layout.
    int width = m_view->viewport()->width();
    if (auto *tree = qobject_cast<QTreeView *>(m_view))
        width = width * 4096 + tree->columnWidth(0);
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    m_view->doItemsLayout();
}

} // namespace werdana
