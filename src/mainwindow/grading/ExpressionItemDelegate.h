#pragma once

#include "widgets/WrappingItemDelegate.h"

namespace werdana {

// Draws one expression of "WyrOc": a check box, the sentence wrapped to the
// list's width in the button-text colour on its level's colour, and, for a
// ticked sentence, its place in the order of ticking at the right.
// Clicking the check box ticks or unticks the sentence.
class ExpressionItemDelegate : public WrappingItemDelegate
{
    Q_OBJECT

public:
    explicit ExpressionItemDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the check box of an item drawn in `itemRect` lies.
    QRect checkRect(const QRect &itemRect) const;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    QRect textRect(const QRect &itemRect, const QModelIndex &index) const;
    QSize checkSize() const;
};

} // namespace werdana
