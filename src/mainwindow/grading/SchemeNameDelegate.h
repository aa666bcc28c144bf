#pragma once

#include "mainwindow/models/PaneSizing.h"
#include "widgets/WrappingItemDelegate.h"

class QTreeView;

namespace werdana {

// The element names of a scheme tree, wrapped at spaces only: a name never
// breaks inside a word, and a word wider than the tree is cut short with
// "…" (the whole name stays the item's tool tip and accessible name).
// It also tells how wide the tree must be for every name to take at most
// two lines.
class SchemeNameDelegate : public WrappingItemDelegate
{
    Q_OBJECT

public:
    explicit SchemeNameDelegate(QTreeView *tree);

    // The lines the name of the node shows at the tree's current width.
    WrappedText linesOf(const QModelIndex &index) const;
    // The pane width for the names the tree holds now (see
    // PaneSizing::TreeWidth), tabWidth being the width of the whole tab.
    int fittingWidth(int tabWidth) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // Pixels of a row's cell that are not its text: the picture with its
    // margins and the text's own margins.
    int decorationPart(const QModelIndex &index) const;
    int textMargin() const;

    QTreeView *m_tree;
};

} // namespace werdana
