/*
 * Presents the current assessment's element tree as a one-column Qt item model. A single root row
 * stands for the assessment, with a Node per element below it. rebuild() recreates every Node from
 * the group document and fills m_nodes, which maps each element to its Node so that document
 * signals naming an element can be turned into an index. Add, remove, move, rename and drop all
 * call the document; structural edits set m_changing around that call and then patch the Node tree
 * themselves between the matching begin/end calls. Pictures depend on the current student, and
 * imagesChanged and elementImageChanged only tell views to fetch them again.
 */
#include "mainwindow/grading/models/SchemeTreeModel.h"

#include "mainwindow/grading/models/GradingIcons.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace werdana {

namespace {

// Format of every drag this model produces; canDropMimeData refuses data without it.
const QString ElementMimeType = QStringLiteral("application/x-werdana-scheme-element");

} // namespace

// One Node per tree row. Nodes live in unique_ptrs, so their addresses survive vector growth, and
// the pointers kept in m_nodes and in parent stay valid. row caches the position in
// parent->children, and indexOfNode builds indexes from it.
struct SchemeTreeModel::Node
{
    TOcenaElementSch *element = nullptr; // null for the root
    Node *parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;
};

// Only a non-null assignment can yield ImageNotAssessed or ImageTicked; an element with no
// expressions shows ImageNoExpressions even when no student is selected.
int SchemeNodeImage(const TOcenaElementSch &element, const TUczen *student)
{
    if (element.expressions.empty())
        return ImageNoExpressions;
    if (!student)
        return ImageNoStudent;
    const TPrzypisanieOcen *assignment = FindAssignment(element, *student);
    if (assignment && assignment->state != StateAssessed)
        return ImageNotAssessed;
    if (assignment && !assignment->ticks.empty())
        return ImageTicked;
    return ImageNotTicked;
}

SchemeTreeModel::SchemeTreeModel(GroupDocument &document, QObject *parent) : QAbstractItemModel(parent), m_document(document)
{
    // Either signal may change which assessment is shown, so the whole tree is built again.
    connect(&m_document, &GroupDocument::groupReset, this, &SchemeTreeModel::rebuild);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &SchemeTreeModel::rebuild);
    // While m_changing is set, addElement, removeElement or moveElement are mid-edit and hold raw
    // Node pointers in locals; a reset here would free those Nodes under them.
    connect(&m_document, &GroupDocument::elementsReset, this, [this](TOcena *assessment) {
        if (!m_changing && assessment == m_assessment)
            rebuild();
    });
    // The root's text is the assessment's name, so only the root row's text roles are refreshed;
    // without an assessment there is no root to refresh.
    connect(&m_document, &GroupDocument::assessmentChanged, this, [this](TOcena *assessment) {
        if (assessment == m_assessment && m_root) {
            const QModelIndex root = rootIndex();
            emit dataChanged(root, root, {Qt::DisplayRole, Qt::EditRole});
        }
    });
    // Elements not in m_nodes give an invalid index and are ignored.
    connect(&m_document, &GroupDocument::elementChanged, this, [this](TOcenaElementSch *element) {
        if (const QModelIndex i = indexOf(element); i.isValid())
            emit dataChanged(i, i);
    });
    // Gaining or losing expressions can switch an element to or from ImageNoExpressions.
    connect(&m_document, &GroupDocument::expressionsChanged, this, &SchemeTreeModel::elementImageChanged);
    // A null student counts as affecting everyone; ticks of any other student do not change what
    // is drawn.
    connect(&m_document, &GroupDocument::ticksChanged, this, [this](TOcenaElementSch *element, TUczen *student) {
        if (!student || student == m_document.currentStudent())
            elementImageChanged(element);
    });
    // The pictures are the current student's. A reset already draws them for
    // the student then current (a group's opening announces no student after
    // its reset): telling the views again would make a word-wrapped tree
    // measure every row twice over.
    connect(&m_document, &GroupDocument::currentStudentChanged, this, [this](TUczen *student) {
        if (student != m_pictureStudent)
            imagesChanged();
    });
    // Any removed student refreshes every picture, whichever student it was.
    connect(&m_document, &GroupDocument::studentRemoved, this, &SchemeTreeModel::imagesChanged);
    // Built once here so a view attached right away already sees the tree.
    rebuild();
}

SchemeTreeModel::~SchemeTreeModel() = default;

// --- Structure -----------------------------------------------------------------

void SchemeTreeModel::rebuild()
{
    // The reset brackets the freeing of Nodes, so views drop indexes whose internal pointers would
    // dangle.
    beginResetModel();
    m_nodes.clear();
    m_root.reset();
    // A closed document gives no assessment and so no root; rowCount of the invalid index is then
    // 0.
    m_assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr;
    // Records whose pictures this reset drew, for the currentStudentChanged handler.
    m_pictureStudent = m_document.isOpen() ? m_document.currentStudent() : nullptr;
    if (m_assessment) {
        m_root = std::make_unique<Node>();
        buildChildren(*m_root, m_assessment->elements);
    }
    endResetModel();
}

// Depth-first: each child is registered in m_nodes and filled with its own children before it is
// appended. Its row equals the children count at that moment, which is its final position.
void SchemeTreeModel::buildChildren(Node &node, TList<TOcenaElementSch> &elements)
{
    node.children.reserve(elements.size());
    for (auto &element : elements) {
        auto child = std::make_unique<Node>();
        child->element = element.get();
        child->parent = &node;
        child->row = int(node.children.size());
        m_nodes.insert(element.get(), child.get());
        buildChildren(*child, element->children);
        node.children.push_back(std::move(child));
    }
}

// Drops the element and all its descendants from m_nodes, so later signals naming them resolve to
// an invalid index.
void SchemeTreeModel::forget(const Node &node)
{
    m_nodes.remove(node.element);
    for (const auto &child : node.children)
        forget(*child);
}

// Must follow any erase, swap or append among the children, since indexes are made from the cached
// row.
void SchemeTreeModel::renumberRows(Node &parent)
{
    for (std::size_t i = 0; i < parent.children.size(); ++i)
        parent.children[i]->row = int(i);
}

// Checking the model first means an index from another model is never cast to a Node.
SchemeTreeModel::Node *SchemeTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

QModelIndex SchemeTreeModel::indexOfNode(const Node *node) const
{
    if (!node)
        return {};
    // The Node pointer rides in the index's internal pointer; const_cast is needed because
    // createIndex takes a non-const pointer.
    return createIndex(node->row, 0, const_cast<Node *>(node));
}

// The top level holds only row 0, the root; for example index(1, 0, {}) is invalid.
QModelIndex SchemeTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 && m_root ? indexOfNode(m_root.get()) : QModelIndex();
    const Node *node = nodeOf(parent);
    if (!node || std::size_t(row) >= node->children.size())
        return {};
    return indexOfNode(node->children[std::size_t(row)].get());
}

QModelIndex SchemeTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeOf(child);
    // The root's parent is null, which gives an invalid index, so the root is a top-level row.
    return node ? indexOfNode(node->parent) : QModelIndex();
}

int SchemeTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return m_root ? 1 : 0;
    const Node *node = nodeOf(parent);
    return node ? int(node->children.size()) : 0;
}

int SchemeTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QModelIndex SchemeTreeModel::rootIndex() const
{
    return indexOfNode(m_root.get());
}

QModelIndex SchemeTreeModel::indexOf(const TOcenaElementSch *element) const
{
    // An unknown element makes value() return null, which gives an invalid index.
    return element ? indexOfNode(m_nodes.value(element)) : QModelIndex();
}

TOcenaElementSch *SchemeTreeModel::elementAt(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->element : nullptr;
}

bool SchemeTreeModel::isRoot(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && node == m_root.get();
}

// --- Data ------------------------------------------------------------------------

QVariant SchemeTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return {};
    const TOcenaElementSch *element = node->element;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return element ? FromWin1250(element->name) : (m_assessment ? FromWin1250(m_assessment->name) : QString());
    case Qt::DecorationRole:
        // The decoration and accessible text both derive from ImageRole, so they always match
        // SchemeNodeImage.
        return GradingIcon(data(index, ImageRole).toInt());
    case Qt::AccessibleDescriptionRole:
        return GradingImageText(data(index, ImageRole).toInt());
    case ImageRole:
        // The root always shows ImageAssessment. Element pictures use the document's current
        // student at the time of the call, not m_pictureStudent.
        return element ? SchemeNodeImage(*element, m_document.currentStudent()) : int(ImageAssessment);
    case ElementRole:
        // Carries the raw element pointer as void *; null for the root.
        return QVariant::fromValue(static_cast<void *>(const_cast<TOcenaElementSch *>(element)));
    default:
        return {};
    }
}

bool SchemeTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TOcenaElementSch *element = elementAt(index);
    // The root has no element and so cannot be renamed.
    if (!element || role != Qt::EditRole)
        return false;
    const std::string name = ToWin1250(value.toString());
    // The comparison uses Windows-1250 bytes, so text that encodes to the same name is not sent as
    // a rename.
    if (name == element->name)
        return false;
    m_document.renameElement(element, name);
    return true;
}

Qt::ItemFlags SchemeTreeModel::flags(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return Qt::NoItemFlags;
    // The root accepts drops (as the top level) but can be neither edited nor dragged.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (node->element)
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    return flags;
}

void SchemeTreeModel::imagesChanged()
{
    m_pictureStudent = m_document.currentStudent();
    // Every element's picture depends on the current student.
    std::vector<const Node *> pending{m_root.get()};
    while (!pending.empty()) {
        const Node *node = pending.back();
        pending.pop_back();
        // A missing root (no assessment) and leaves emit nothing.
        if (!node || node->children.empty())
            continue;
        emit dataChanged(indexOfNode(node->children.front().get()), indexOfNode(node->children.back().get()),
            {Qt::DecorationRole, ImageRole, Qt::AccessibleDescriptionRole});
        for (const auto &child : node->children)
            pending.push_back(child.get());
    }
}

void SchemeTreeModel::elementImageChanged(const TOcenaElementSch *element)
{
    if (const QModelIndex i = indexOf(element); i.isValid())
        emit dataChanged(i, i, {Qt::DecorationRole, ImageRole, Qt::AccessibleDescriptionRole});
}

// --- Editing ---------------------------------------------------------------------

QModelIndex SchemeTreeModel::addElement(const QModelIndex &parent)
{
    Node *node = nodeOf(parent);
    // The new element is always appended, so its row is the current children count.
    if (!node || !m_assessment || !CanAddElement(*m_assessment, node->element))
        return {};
    const int row = int(node->children.size());
    beginInsertRows(parent, row, row);
    // Suppresses the elementsReset rebuild that would free node while it is being extended.
    m_changing = true;
    TOcenaElementSch *added = m_document.addElement(m_assessment, node->element);
    m_changing = false;
    auto child = std::make_unique<Node>();
    child->element = added;
    child->parent = node;
    child->row = row;
    m_nodes.insert(added, child.get());
    Node *made = child.get();
    node->children.push_back(std::move(child));
    endInsertRows();
    // The root is skipped because its picture is fixed.
    if (node->element)
        elementImageChanged(node->element);
    return indexOfNode(made);
}

bool SchemeTreeModel::coversCurrentElement(const Node &node) const
{
    // Climbs from the current element through the Node parents. If C sits under B under A,
    // removing A checks C, then B, then A, and returns true. An element missing from m_nodes ends
    // the walk.
    for (const TOcenaElementSch *e = m_document.currentElement(); e;) {
        if (e == node.element)
            return true;
        const Node *n = m_nodes.value(e);
        e = n && n->parent ? n->parent->element : nullptr;
    }
    return false;
}

bool SchemeTreeModel::removeElement(const QModelIndex &index)
{
    Node *node = nodeOf(index);
    if (!node || !node->element || !m_assessment)
        return false;
    // The selection moves off before the rows go.
    if (coversCurrentElement(*node))
        m_document.setCurrentElement(nullptr);
    Node *parentNode = node->parent;
    const int row = node->row;
    beginRemoveRows(indexOfNode(parentNode), row, row);
    // Runs while the subtree still exists, since forget walks its children.
    forget(*node);
    m_changing = true;
    m_document.removeElement(m_assessment, node->element);
    m_changing = false;
    // This erase frees node and its whole subtree, so node is not used after this line.
    parentNode->children.erase(parentNode->children.begin() + row);
    renumberRows(*parentNode);
    endRemoveRows();
    if (parentNode->element)
        elementImageChanged(parentNode->element);
    return true;
}

QModelIndex SchemeTreeModel::moveElementBy(const QModelIndex &index, int delta)
{
    Node *node = nodeOf(index);
    // Only single steps are accepted; anything else returns the index unchanged.
    if (!node || !node->element || !m_assessment || (delta != -1 && delta != 1))
        return index;
    Node *parentNode = node->parent;
    const int row = node->row;
    // Qt's destination is counted in the old numbering: moving row 2 down passes 4, while moving
    // row 2 up passes 1.
    const int target = row + delta;
    if (target < 0 || target >= int(parentNode->children.size()))
        return index;
    const QModelIndex parentIndex = indexOfNode(parentNode);
    // Rows move before the row they land in front of.
    beginMoveRows(parentIndex, row, row, parentIndex, delta < 0 ? target : target + 1);
    m_changing = true;
    m_document.moveElementBy(m_assessment, node->element, delta);
    m_changing = false;
    // Swapping two adjacent entries is exactly a one-step move.
    std::swap(parentNode->children[std::size_t(row)], parentNode->children[std::size_t(target)]);
    renumberRows(*parentNode);
    endMoveRows();
    return indexOfNode(node);
}

MoveCheck SchemeTreeModel::checkMove(const QModelIndex &moved, const QModelIndex &target) const
{
    const Node *node = nodeOf(moved);
    const Node *into = nodeOf(target);
    if (!node || !node->element || !into || !m_assessment)
        return MoveCheck::NotFound;
    // The root as target passes a null element, which CheckMoveElement takes as the top level.
    return CheckMoveElement(*m_assessment, node->element, into->element);
}

QModelIndex SchemeTreeModel::moveElement(const QModelIndex &moved, const QModelIndex &target)
{
    if (checkMove(moved, target) != MoveCheck::Allowed)
        return {};
    Node *node = nodeOf(moved);
    Node *into = nodeOf(target);
    Node *from = node->parent;
    const int row = node->row;
    // A move always appends to the target, so the destination is its current children count.
    const int destination = int(into->children.size());
    // Already the last child of the target: only the number changes.
    const bool stays = from == into && row == destination - 1;
    if (!stays)
        beginMoveRows(indexOfNode(from), row, row, indexOfNode(into), destination);
    m_changing = true;
    m_document.moveElement(m_assessment, node->element, into->element);
    m_changing = false;
    if (!stays) {
        std::unique_ptr<Node> taken = std::move(from->children[std::size_t(row)]);
        from->children.erase(from->children.begin() + row);
        taken->parent = into;
        into->children.push_back(std::move(taken));
        renumberRows(*from);
        renumberRows(*into);
        endMoveRows();
        // Both the old and the new parent get fresh pictures; the root is skipped because its
        // picture is fixed.
        for (Node *changed : {from, into})
            if (changed->element)
                elementImageChanged(changed->element);
    }
    return indexOfNode(node);
}

// --- Drag and drop ------------------------------------------------------------------

QStringList SchemeTreeModel::mimeTypes() const
{
    return {ElementMimeType};
}

QMimeData *SchemeTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // Only a single non-root row can be dragged; returning null starts no drag.
    if (indexes.size() != 1 || !elementAt(indexes.front()))
        return nullptr;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A drag is accepted only by the model it came from, which knows the
    // element by its address.
    out << quintptr(this) << quintptr(elementAt(indexes.front()));
    auto *data = new QMimeData;
    data->setData(ElementMimeType, bytes);
    return data;
}

namespace {

bool DecodeDrag(const QMimeData *data, quintptr &model, quintptr &element)
{
    if (!data || !data->hasFormat(ElementMimeType))
        return false;
    QDataStream in(data->data(ElementMimeType));
    in >> model >> element;
    // The status check rejects truncated or foreign bytes.
    return in.status() == QDataStream::Ok;
}

} // namespace

bool SchemeTreeModel::canDropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) const
{
    Q_UNUSED(column);
    quintptr model = 0;
    quintptr element = 0;
    // Only onto a node (never between two), only inside this tree.
    if (action != Qt::MoveAction || row != -1 || !DecodeDrag(data, model, element) || model != quintptr(this))
        return false;
    // The decoded address is only looked up in m_nodes, never dereferenced. An element no longer
    // in the tree gives an invalid index, and the drop is refused.
    const QModelIndex moved = indexOf(reinterpret_cast<const TOcenaElementSch *>(element));
    if (!moved.isValid())
        return false;
    const MoveCheck check = checkMove(moved, parent);
    // A drop too deep is let through, so that dropping can say why it fails.
    return check == MoveCheck::Allowed || check == MoveCheck::TooDeep;
}

bool SchemeTreeModel::dropMimeData(
    const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    // The same gate as canDropMimeData is applied before acting.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    quintptr model = 0;
    quintptr element = 0;
    // Its result can be ignored here because canDropMimeData already decoded the same data
    // successfully.
    DecodeDrag(data, model, element);
    const QModelIndex moved = indexOf(reinterpret_cast<const TOcenaElementSch *>(element));
    // TooDeep passed canDropMimeData only so that it can be refused here with a message.
    if (checkMove(moved, parent) == MoveCheck::TooDeep) {
        emit dropRefused(ElementDepthLimitText());
        return false;
    }
    // The move is done here. The view's removal of the dragged row after a
    // move finds no removeRows in this model and does nothing.
    return moveElement(moved, parent).isValid();
}

} // namespace werdana
