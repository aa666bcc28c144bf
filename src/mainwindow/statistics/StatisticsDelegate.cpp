/*
 * Paints each cell of the statistics grid by hand and gives the offsets the grid view uses to size
 * its first column. nameRoom and cellWidthFor undo each other over the same offsets, so a column
 * sized with cellWidthFor leaves exactly the text's width for paint. paint fills the background,
 * draws the name or the histogram bar, then the focus frame, all between save and restore of the
 * painter.
 */
#include "mainwindow/statistics/StatisticsDelegate.h"

#include "mainwindow/statistics/models/StatisticsModel.h"
#include "mainwindow/statistics/models/StatisticsPainting.h"
#include "mainwindow/students/StudentTreeIcons.h"

#include <QApplication>
#include <QPainter>

namespace werdana {

namespace {

constexpr int IconSize = 16;
// The text's left edge in a cell, with and without the picture.
constexpr int TextLeftWithPicture = IconSize + 5;
constexpr int TextLeft = 3;

} // namespace

int StatisticsDelegate::nameRoom(int cellWidth, bool withPicture)
{
    // E.g. a 128-pixel cell with a picture leaves 128 − 1 − 21 = 106 for text, and
    // cellWidthFor(106, true) returns 128 again.
    return cellWidth - 1 - (withPicture ? TextLeftWithPicture : TextLeft);
}

int StatisticsDelegate::cellWidthFor(int textWidth, bool withPicture)
{
    return textWidth + 1 + (withPicture ? TextLeftWithPicture : TextLeft);
}

void StatisticsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    // The grid's row 0 is its header: model row r is grid row r + 1.
    const QColor background = selected ? palette.color(QPalette::Highlight)
                                       : StatisticsCellBackground(palette.color(QPalette::Base), index.column(), index.row() + 1);
    painter->save();
    painter->fillRect(rect, background);
    painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::ButtonText));

    if (index.column() == 0) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The placeholder row has no student picture.
        const bool student = index.model()->columnCount() > 1;
        if (student)
            StudentNodeIcon().paint(painter, QRect(rect.left() + 2, rect.top() + 2, IconSize, IconSize));
        const int room = nameRoom(rect.width(), student);
        const QRect textRect(rect.right() - room, rect.top() + 3 - 1, room, rect.height() - 2);
        painter->setFont(option.font);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
    } else if (const auto *histogram = reinterpret_cast<const TLicznoscOcen *>(
                   index.data(StatisticsModel::HistogramRole).value<quintptr>())) {
        const std::vector<QRect> segments = StatisticsBarSegments(*histogram, rect);
        for (std::size_t i = 0; i < segments.size(); ++i)
            painter->fillRect(segments[i], StatisticsLevelColour(int(i) + 1));
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = rect.adjusted(1, 1, -1, -1);
        focus.backgroundColor = background;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize StatisticsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(128, qMax(20, option.fontMetrics.height() + 6));
}

} // namespace werdana
