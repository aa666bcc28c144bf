#pragma once

#include <QStyledItemDelegate>

namespace werdana {

// Draws every cell of the statistics grid: the chequered background, a
// student's picture and name in column 0, and in a data cell the stacked
// bar of its histogram in the level colours.
class StatisticsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace werdana
