#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace werdana {

// Shows long item texts whole: rows grow to as many lines as their text
// needs at the view's current width, and follow it when the view is resized.
// Meant for one-column lists and trees without a horizontal scroll bar.
class WrappingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Installs itself on the view (which then owns it) and sets the view up
    // for wrapped rows.
    explicit WrappingItemDelegate(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The width the item's cell has in the view (the tree's indentation
    // taken off).
    int cellWidth(const QModelIndex &index) const;
    QAbstractItemView *view() const { return m_view; }

private:
    void relayout();

    QAbstractItemView *m_view;
    // Compared by address only: the filter also sees the viewport's last
    // events while the view is being destroyed.
    const QObject *m_viewport;
    int m_laidOutWidth = -1;
};

} // namespace werdana
