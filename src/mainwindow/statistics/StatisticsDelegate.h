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

    // The room a cell of column 0 that wide leaves for its text (with a
    // student's picture before it, or without), and the width a cell needs
    // for a text that wide.
    static int nameRoom(int cellWidth, bool withPicture);
    static int cellWidthFor(int textWidth, bool withPicture);
};

} // namespace werdana
