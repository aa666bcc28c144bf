/*
 * Wraps scheme element names at word boundaries and measures how wide the tree pane must be for
 * them. A row's text room is its cell width minus decorationPart, which covers the picture and the
 * text margins. linesOf wraps the name into that room, and initStyleOption hands the joined lines
 * to painting. fittingWidth walks every node with its indentation and passes the result to
 * PaneSizing::TreeWidth.
 */
#include "mainwindow/grading/SchemeNameDelegate.h"

#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <functional>

namespace werdana {

namespace {

QString joinedLines(const QStringList &lines)
{
    // The Unicode line separator acts as a line break in the style's text layout, so the name
    // appears on the lines WrapAtWords produced.
    return lines.join(QChar(QChar::LineSeparator));
}

} // namespace

SchemeNameDelegate::SchemeNameDelegate(QTreeView *tree) : WrappingItemDelegate(tree), m_tree(tree) {}

int SchemeNameDelegate::textMargin() const
{
    // The style keeps this much room on either side of an item's text and
    // of its picture.
    return m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1;
}

int SchemeNameDelegate::decorationPart(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    option.initFrom(m_tree);
    option.decorationSize = m_tree->iconSize().isValid()
        ? m_tree->iconSize()
        : QSize(m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tree),
              m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tree));
    QStyledItemDelegate::initStyleOption(&option, index);
    // With m as textMargin, a picture adds its width plus 2m. For example, a 16-pixel picture with
    // m = 2 gives 20, plus the text's own 4, for 24 pixels. Without a picture only the 4
    // text-margin pixels remain.
    const int picture = option.features & QStyleOptionViewItem::HasDecoration
        ? option.decorationSize.width() + 2 * textMargin()
        : 0;
    return picture + 2 * textMargin();
}

WrappedText SchemeNameDelegate::linesOf(const QModelIndex &index) const
{
    const int room = cellWidth(index) - decorationPart(index);
    // std::max keeps the wrap width at least 1 when the cell is narrower than its picture and
    // margins.
    return WrapAtWords(index.data(Qt::DisplayRole).toString(), QFontMetrics(m_tree->font()), std::max(1, room));
}

void SchemeNameDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    WrappingItemDelegate::initStyleOption(option, index);
    option->text = joinedLines(linesOf(index).lines);
}

int SchemeNameDelegate::fittingWidth(int tabWidth) const
{
    QList<IndentedText> nodes;
    const int step = m_tree->indentation();
    const std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        const QAbstractItemModel *model = m_tree->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex node = model->index(row, 0, parent);
            // The text starts after the indentation and the picture.
            nodes.append({node.data(Qt::DisplayRole).toString(), depth * step + decorationPart(node) - textMargin()});
            walk(node, depth + 1);
        }
    };
    if (m_tree->model())
        walk(m_tree->rootIndex(), m_tree->rootIsDecorated() ? 1 : 0);
    // Right of the text: its margin, the vertical scroll bar and the frame.
    const int chrome = textMargin() + m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree)
        + 2 * m_tree->frameWidth();
    return PaneSizing::TreeWidth(nodes, QFontMetrics(m_tree->font()), chrome, tabWidth);
}

} // namespace werdana
