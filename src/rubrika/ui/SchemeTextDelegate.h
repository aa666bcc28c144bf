#pragma once

// The right tree's items: shown whole (see WrappingItemDelegate), and the
// texts a teacher writes (requirements and the recommendations of an
// expression) spell-checked while she edits them in place. Names of
// elements, stages and scales are not checked.

#include "widgets/WrappingItemDelegate.h"

namespace werdana {

class SchemeTextDelegate : public WrappingItemDelegate
{
    Q_OBJECT

public:
    using WrappingItemDelegate::WrappingItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

} // namespace werdana
