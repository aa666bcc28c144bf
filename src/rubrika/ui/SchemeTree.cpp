/*
 * Implements the editor's tree widget, whose nodes keep their kind and record pointer in item data
 * roles. Edits and drops are handed to the owner rather than carried out here: F2 emits
 * editRequested and gaining focus emits focusEntered. A drag is accepted only inside the same
 * tree, and only when the owner's canDrop callback approves the current item and the item under
 * the cursor. An accepted drop is reported through dropped while the view moves no row itself. An
 * empty tree paints the placeholder text instead.
 */
#include "SchemeTree.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidgetItemIterator>

namespace werdana {

TSchemeTree::TSchemeTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Nothing opens an editor on its own; F2 is turned into editRequested, and the owner decides
    // whether and how to edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setExpandsOnDoubleClick(true);
    setAnimated(false);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    // The tree without the focus shows its selection faintly, so that it is
    // plain which tree the commands act on.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Midlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::Text));
    setPalette(p);
}

NodeKind TSchemeTree::kindOf(const QTreeWidgetItem *item)
{
    return item ? NodeKind(item->data(0, KindRole).toInt()) : NodeKind::None;
}

const void *TSchemeTree::rawRecordOf(const QTreeWidgetItem *item)
{
    return recordOf<const void>(item);
}

QTreeWidgetItem *TSchemeTree::makeNode(const QString &text, NodeKind kind, const void *record)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, KindRole, int(kind));
    // Only the record's address is stored, as an integer that recordOf casts back, so the pointer
    // is valid only while the record lives.
    item->setData(0, RecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CommandsFor(kind).editInPlace)
        flags |= Qt::ItemIsEditable;
    if (CanDragKind(kind))
        flags |= Qt::ItemIsDragEnabled;
    // Only these kinds accept a drop onto themselves; canDrop still decides for each moved and
    // target pair.
    if (kind == NodeKind::Scale || kind == NodeKind::Element || kind == NodeKind::ElementsHeading
        || kind == NodeKind::Requirement || kind == NodeKind::Expression)
        flags |= Qt::ItemIsDropEnabled;
    item->setFlags(flags);
    return item;
}

QTreeWidgetItem *TSchemeTree::findNode(NodeKind kind, const void *record) const
{
    // Walks every node in tree order, so the search is linear in the node count and the first node
    // matching both kind and record wins. The const_cast is needed because the iterator takes a
    // non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TSchemeTree *>(this)); *it; ++it)
        if (kindOf(*it) == kind && rawRecordOf(*it) == record)
            return *it;
    return nullptr;
}

void TSchemeTree::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // commitData stores the editor's text into the item before closeEditor removes the editor;
    // closing first would lose the typed text.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TSchemeTree::setPlaceholderText(const QString &text)
{
    m_placeholder = text;
    viewport()->update();
}

void TSchemeTree::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // The placeholder is drawn over the base painting only while the tree has no top-level item
    // and the text is not empty.
    if (topLevelItemCount() > 0 || m_placeholder.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    // The text is inset 12 pixels on every side and wraps to the viewport's width.
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        m_placeholder);
}

void TSchemeTree::keyPressEvent(QKeyEvent *event)
{
    // Only F2 without modifiers is intercepted; any other key, including F2 with modifiers, goes
    // to the base handler.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        emit editRequested();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TSchemeTree::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    emit focusEntered();
}

bool TSchemeTree::acceptsDrop(QDropEvent *event, QTreeWidgetItem **target) const
{
    // Drags that come from another widget are refused. The current item is taken as the dragged
    // node.
    if (event->source() != this)
        return false;
    QTreeWidgetItem *moved = currentItem();
    *target = itemAt(event->position().toPoint());
    // False when nothing is current, when the cursor is over empty space, or when no canDrop
    // callback is set.
    return moved && *target && canDrop && canDrop(moved, *target);
}

void TSchemeTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSchemeTree::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls near the edges and draws the indicator.
    QTreeWidget::dragMoveEvent(event);
    // This accept or ignore comes after the base call, so it overrides whatever the base decided.
    QTreeWidgetItem *target = nullptr;
    if (acceptsDrop(event, &target)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TSchemeTree::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = nullptr;
    if (!acceptsDrop(event, &target)) {
        event->ignore();
        return;
    }
    // The owner changes the scheme and rebuilds the tree itself; reporting
    // a copy keeps the view from removing the dragged row on its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dropped(currentItem(), target);
}

} // namespace werdana
