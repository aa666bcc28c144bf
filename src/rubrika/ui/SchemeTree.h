#pragma once

#include "rubrika/NodeKind.h"

#include <QTreeWidget>

#include <functional>

namespace werdana {

// One of the editor's two trees. Every node carries its kind and the record
// it stands for. Editing in place and dropping are left to the owner: F2
// asks for an edit, a drop asks whether it is allowed and then reports it.
class TSchemeTree : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int KindRole = Qt::UserRole;
    static constexpr int RecordRole = Qt::UserRole + 1;

    explicit TSchemeTree(QWidget *parent = nullptr);

    static NodeKind kindOf(const QTreeWidgetItem *item);
    template <class T>
    static T *recordOf(const QTreeWidgetItem *item)
    {
        return item ? reinterpret_cast<T *>(item->data(0, RecordRole).value<quintptr>()) : nullptr;
    }
    static const void *rawRecordOf(const QTreeWidgetItem *item);

    // A node with its kind and record; flags follow from the kind.
    static QTreeWidgetItem *makeNode(const QString &text, NodeKind kind, const void *record);

    NodeKind currentKind() const { return kindOf(currentItem()); }
    // The node standing for this record (and of this kind), or null.
    QTreeWidgetItem *findNode(NodeKind kind, const void *record) const;

    // Stores the text of an in-place editor that is still open, as leaving
    // it would; commands call it so that no typed text is lost.
    void commitOpenEditor();

    // Shown in the empty tree, to say what would fill it.
    void setPlaceholderText(const QString &text);

    // Asked while dragging: may `moved` be dropped on `target`?
    std::function<bool(QTreeWidgetItem *moved, QTreeWidgetItem *target)> canDrop;

signals:
    void editRequested();
    void dropped(QTreeWidgetItem *moved, QTreeWidgetItem *target);
    void focusEntered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool acceptsDrop(QDropEvent *event, QTreeWidgetItem **target) const;

    QString m_placeholder;
};

} // namespace werdana
