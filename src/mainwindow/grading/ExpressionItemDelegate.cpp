/*
 * Paints and sizes one expression row, and turns left clicks on its check box into check-state
 * changes on the model. The geometry helpers build on each other: checkSize takes the style's
 * indicator metrics, and checkRect places the box at the item's top-left, Margin + 1 in from the
 * edges. textRect runs from the box's right edge plus two margins to OrderWidth short of the
 * item's right edge. paint, sizeHint, editorEvent and the view's double-click test all use these
 * rectangles, so hit-testing matches what is drawn.
 */
#include "mainwindow/grading/ExpressionItemDelegate.h"

#include "mainwindow/grading/models/ExpressionListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace werdana {

namespace {

constexpr int Margin = 2;     // text from the item's edges
constexpr int OrderWidth = 22; // room for the tick order at the right
// Lower bound on a row's height, which holds even for empty text.
constexpr int MinimumHeight = 16;

} // namespace

ExpressionItemDelegate::ExpressionItemDelegate(QAbstractItemView *view) : WrappingItemDelegate(view) {}

QSize ExpressionItemDelegate::checkSize() const
{
    const QStyle *style = view()->style();
    return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view()),
        style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view())};
}

QRect ExpressionItemDelegate::checkRect(const QRect &itemRect) const
{
    const QSize size = checkSize();
    return QRect(itemRect.left() + Margin + 1, itemRect.top() + Margin + 1, size.width(), size.height());
}

QRect ExpressionItemDelegate::textRect(const QRect &itemRect, const QModelIndex &index) const
{
    Q_UNUSED(index);
    const int left = checkRect(itemRect).right() + 1 + 2 * Margin;
    return QRect(QPoint(left, itemRect.top() + Margin),
        QPoint(itemRect.right() - OrderWidth, itemRect.bottom() - Margin));
}

QSize ExpressionItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The dummy item is one cell wide and 65536 px tall, so word wrap is measured at the real
    // column width with no height limit.
    const QRect item(0, 0, cellWidth(index), 1 << 16);
    const QRect text = textRect(item, index);
    const QFontMetrics metrics(option.font);
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, std::max(text.width(), 40), 1 << 16), Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    // The tallest of three heights wins. Example: text that wraps to 3 lines of 15 px gives 45 +
    // 2·2 + 1 = 50, against 16 and, for a 13 px box, 13 + 2·2 + 2 = 19, so the row is 50 px tall.
    const int height = std::max({MinimumHeight, needed.height() + 2 * Margin + 1, checkSize().height() + 2 * Margin + 2});
    return {item.width(), height};
}

void ExpressionItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QPalette &palette = option.palette;
    // A row is drawn as disabled when either the view or the item's own flags say so. It then gets
    // the disabled Window colour in place of its level colour.
    const bool enabled = (option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled);
    const bool selected = option.state & QStyle::State_Selected;
    QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    if (!background.isValid())
        background = palette.color(QPalette::Base);
    if (!enabled)
        background = palette.color(QPalette::Disabled, QPalette::Window);
    painter->fillRect(option.rect, background);

    // The level colour stays visible under the selection: a frame marks it.
    if (selected) {
        QPen pen(palette.color(QPalette::Active, QPalette::Highlight), 2);
        painter->setPen(pen);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    // A thin line between sentences keeps long ones apart.
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    QStyleOptionViewItem check(option);
    check.rect = checkRect(option.rect);
    // The focus flag is removed from the check-box option so that the style draws no focus mark on
    // the box. The row's focus frame is drawn last, inset 3 px.
    check.state = option.state & ~QStyle::State_HasFocus;
    // Only Qt::Checked counts as ticked, so a partially checked value is drawn as off.
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    check.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    if (!enabled)
        check.state &= ~QStyle::State_Enabled;
    view()->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, view());

    painter->setFont(option.font);
    painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter->drawText(textRect(option.rect, index), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
        index.data(Qt::DisplayRole).toString());

    // Only a positive tick order is drawn. It appears as the number and a dot, for example "2.",
    // in a font 85% of the item font but no smaller than 6 points, right-aligned in the OrderWidth
    // strip.
    if (const int order = index.data(ExpressionListModel::TickOrderRole).toInt(); order > 0) {
        QFont small = option.font;
        small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
        painter->setFont(small);
        painter->setPen(palette.color(QPalette::Disabled, QPalette::ButtonText).darker(130));
        const QRect orderRect(option.rect.right() - OrderWidth, option.rect.top() + Margin, OrderWidth - Margin,
            QFontMetrics(small).height());
        painter->drawText(orderRect, Qt::AlignRight | Qt::AlignTop, QString::number(order) + QLatin1Char('.'));
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(3, 3, -3, -3);
        focus.backgroundColor = background;
        view()->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view());
    }
    painter->restore();
}

bool ExpressionItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A row that cannot be ticked or is disabled returns false, so the view handles the event as
    // usual.
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
        return false;
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The hit zone is the check box grown by 2 px on every side. The view's double-click test
        // uses the same zone.
        if (mouse->button() != Qt::LeftButton || !checkRect(option.rect).adjusted(-2, -2, 2, 2).contains(
                mouse->position().toPoint()))
            return false;
        // A double click on the box is two ticks, not an edit.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The new state is the opposite of the current one, with a partially checked value
        // becoming Checked. The model's setData result decides whether the event counts as
        // handled.
        return model->setData(index, int(ticked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
    }
    return false;
}

} // namespace werdana
