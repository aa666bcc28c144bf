/*
 * Builds the nodes of the editor's two trees from scheme records, converting names with
 * FromWin1250 and tagging each node with its kind and record through TSchemeTree::makeNode.
 * FillSchemeTree lays out the scheme root with fixed headings for stages, for scales with their
 * grades, and for the nested elements. FillElementTree shows one element: its requirements and
 * expressions, both narrowed by a StageFilter, with two advice headings under each expression.
 * Both add a new top-level root without clearing the tree, expand it fully and return the root.
 */
#include "TreeFill.h"

#include "SchemeTree.h"
#include "core/Win1250.h"
#include "rubrika/StageFilter.h"

#include <QTreeWidget>

namespace werdana {

namespace {

QTreeWidgetItem *headingNode(const QString &text, NodeKind kind, const void *record)
{
    QTreeWidgetItem *item = TSchemeTree::makeNode(text, kind, record);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    return item;
}

// Long texts are cut at the tree's width; the tooltip shows them whole.
QTreeWidgetItem *textNode(const QString &text, NodeKind kind, const void *record)
{
    QTreeWidgetItem *item = TSchemeTree::makeNode(text, kind, record);
    // The tooltip threshold is more than 60 characters: a 61-character text gets a tooltip, a
    // 60-character one does not.
    if (text.size() > 60)
        item->setToolTip(0, text);
    return item;
}

// Advice headings record their expression rather than null, so a node of these kinds tells which
// expression it belongs to.
QTreeWidgetItem *adviceHeadingNode(const QString &text, NodeKind kind, const TWyrazenieOcen *expression)
{
    QTreeWidgetItem *item = TSchemeTree::makeNode(text, kind, expression);
    item->setForeground(0, QColor(105, 105, 105));
    QFont font = item->font(0);
    font.setItalic(true);
    item->setFont(0, font);
    return item;
}

// Recurses depth first, adding each element's children under that element's node at any depth.
void addElementNodes(QTreeWidgetItem *parent, const TList<TElementSch> &elements)
{
    for (const auto &element : elements) {
        QTreeWidgetItem *node = textNode(FromWin1250(element->name), NodeKind::Element, element.get());
        parent->addChild(node);
        addElementNodes(node, element->children);
    }
}

} // namespace

QTreeWidgetItem *FillSchemeTree(QTreeWidget &tree, const TSchematOceniania &scheme)
{
    QTreeWidgetItem *root = headingNode(FromWin1250(scheme.name), NodeKind::SchemeRoot, &scheme);
    tree.addTopLevelItem(root);

    // Section headings carry a null record; only their kind identifies them.
    QTreeWidgetItem *stages = headingNode(QStringLiteral("Etapy kształcenia"), NodeKind::StagesHeading, nullptr);
    root->addChild(stages);
    for (const auto &stage : scheme.stages)
        stages->addChild(TSchemeTree::makeNode(FromWin1250(stage->name), NodeKind::Stage, stage.get()));

    QTreeWidgetItem *scales = headingNode(QStringLiteral("Skale ocen"), NodeKind::ScalesHeading, nullptr);
    root->addChild(scales);
    for (const auto &scale : scheme.scales) {
        QTreeWidgetItem *scaleNode = TSchemeTree::makeNode(FromWin1250(scale->name), NodeKind::Scale, scale.get());
        scales->addChild(scaleNode);
        for (const auto &grade : scale->grades)
            scaleNode->addChild(TSchemeTree::makeNode(FromWin1250(grade->Tekst), NodeKind::Grade, grade.get()));
    }

    QTreeWidgetItem *elements = headingNode(QStringLiteral("Elementy schematu"), NodeKind::ElementsHeading, nullptr);
    root->addChild(elements);
    addElementNodes(elements, scheme.elements);

    tree.expandAll();
    return root;
}

QTreeWidgetItem *FillElementTree(
    QTreeWidget &tree, const TElementSch &element, const StageFilter &filter, const TSkalaOcen *scale)
{
    // The element's root gets kind None while still recording the element, unlike the SchemeRoot
    // kind of the scheme tree's root.
    QTreeWidgetItem *root = headingNode(FromWin1250(element.name), NodeKind::None, &element);
    tree.addTopLevelItem(root);

    QTreeWidgetItem *requirements =
        headingNode(QStringLiteral("Wymagania - oczekiwania"), NodeKind::RequirementsHeading, nullptr);
    root->addChild(requirements);
    for (const auto &requirement : element.requirements) {
        // Requirements the filter does not list are left out entirely, so the heading may end up
        // with no children.
        if (!filter.listsRequirement(*requirement))
            continue;
        QTreeWidgetItem *node =
            textNode(filter.requirementCaption(*requirement), NodeKind::Requirement, requirement.get());
        // The caption then carries the stage's name: it is not the text to edit.
        if (filter.nothingChosen())
            node->setFlags(node->flags() & ~Qt::ItemIsEditable);
        requirements->addChild(node);
    }

    QTreeWidgetItem *expressions =
        headingNode(QStringLiteral("Wyrażenia oceniające"), NodeKind::ExpressionsHeading, nullptr);
    root->addChild(expressions);
    for (const auto &expression : element.expressions) {
        // Expressions are filtered the same way; one that is left out also loses its advice nodes
        // from the view.
        if (!filter.listsExpression(*expression))
            continue;
        QTreeWidgetItem *node =
            textNode(ExpressionDisplayText(*expression, scale), NodeKind::Expression, expression.get());
        expressions->addChild(node);
        QTreeWidgetItem *parents = adviceHeadingNode(
            QStringLiteral("Zalecenia dla rodziców"), NodeKind::ParentsAdviceHeading, expression.get());
        QTreeWidgetItem *student = adviceHeadingNode(
            QStringLiteral("Zalecenia dla ucznia"), NodeKind::StudentAdviceHeading, expression.get());
        node->addChild(parents);
        node->addChild(student);
        // An advice node is added only for non-empty text, so an empty advice shows as a heading
        // without a child. Advice nodes record the expression itself; only their kind tells
        // parents' advice from the student's.
        if (!expression->parentsAdvice.empty())
            parents->addChild(
                textNode(FromWin1250(expression->parentsAdvice), NodeKind::ParentsAdvice, expression.get()));
        if (!expression->studentAdvice.empty())
            student->addChild(
                textNode(FromWin1250(expression->studentAdvice), NodeKind::StudentAdvice, expression.get()));
    }

    tree.expandAll();
    // expandAll opens everything first, then each expression stays open only if some advice
    // exists. For example, empty parents' advice with non-empty student advice stays expanded,
    // while two empty texts collapse the node.
    for (int i = 0; i < expressions->childCount(); ++i) {
        QTreeWidgetItem *node = expressions->child(i);
        // Every child of the expressions heading was created with a TWyrazenieOcen record, which
        // this cast relies on.
        const auto *expression = TSchemeTree::recordOf<const TWyrazenieOcen>(node);
        node->setExpanded(!expression->parentsAdvice.empty() || !expression->studentAdvice.empty());
    }
    return root;
}

} // namespace werdana
