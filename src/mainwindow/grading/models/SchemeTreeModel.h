#pragma once

#include "group/GroupOperations.h"

#include <QAbstractItemModel>
#include <QHash>

#include <memory>
#include <vector>

namespace werdana {

class GroupDocument;
class TUczen;

// The picture of an element node for the student (null: no student
// selected), as GradingImage: no expressions, not assessed, ticked, not
// ticked or no assignment, no student, checked in that order.
int SchemeNodeImage(const TOcenaElementSch &element, const TUczen *student);

// "DrzewoSch": the current assessment's scheme tree. One root node (the
// assessment's name) with the elements below it, each showing the picture
// of its state for the current student. Elements are renamed in place,
// dragged onto other nodes (never into themselves) and moved up and down;
// every change goes through the group document. Adds and moves that would
// nest elements deeper than a file may hold are refused.
class SchemeTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        ImageRole = Qt::UserRole + 1, // int, GradingImage
        ElementRole,                  // TOcenaElementSch *, null for the root
    };

    explicit SchemeTreeModel(GroupDocument &document, QObject *parent = nullptr);
    ~SchemeTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;

    TOcena *assessment() const { return m_assessment; }
    // The root node; invalid without an assessment.
    QModelIndex rootIndex() const;
    QModelIndex indexOf(const TOcenaElementSch *element) const;
    // The node's element; null for the root and invalid indexes.
    TOcenaElementSch *elementAt(const QModelIndex &index) const;
    bool isRoot(const QModelIndex &index) const;

    // A new element as the last child of the node (the top level under the
    // root); its index, or invalid when it would be nested too deep.
    QModelIndex addElement(const QModelIndex &parent);
    bool removeElement(const QModelIndex &index);
    // One place up (-1) or down (+1) among its siblings; the node's index
    // afterwards (unchanged at either end).
    QModelIndex moveElementBy(const QModelIndex &index, int delta);
    // Whether the element may become the last child of target (the top
    // level for the root).
    MoveCheck checkMove(const QModelIndex &moved, const QModelIndex &target) const;
    // Moves it there, renumbered for its new list; its index afterwards, or
    // invalid when refused.
    QModelIndex moveElement(const QModelIndex &moved, const QModelIndex &target);

signals:
    // A drop was refused for a reason the user should hear (the nesting
    // limit); the text is the message to show.
    void dropRefused(const QString &message);

private:
    struct Node;

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Node *node) const;
    void rebuild();
    void buildChildren(Node &node, TList<TOcenaElementSch> &elements);
    void forget(const Node &node);
    static void renumberRows(Node &parent);
    void imagesChanged();
    void elementImageChanged(const TOcenaElementSch *element);
    bool coversCurrentElement(const Node &node) const;

    GroupDocument &m_document;
    TOcena *m_assessment = nullptr;
    // Whose ticks the pictures show.
    TUczen *m_pictureStudent = nullptr;
    std::unique_ptr<Node> m_root;
    QHash<const TOcenaElementSch *, Node *> m_nodes;
    // Set while this model changes the document itself, so that the
    // document's notice of the change does not rebuild the tree.
    bool m_changing = false;
};

} // namespace werdana
