/*
 * Gives the in-place line editors of the right tree a spell checker chosen by node kind. The kind
 * stored under TSchemeTree::KindRole picks plain-text checking for requirements and expression
 * checking for both recommendation kinds. Every other kind keeps the base delegate's editor
 * unchanged.
 */
#include "SchemeTextDelegate.h"

#include "SchemeTree.h"
#include "widgets/SpellCheckedLine.h"

#include <QLineEdit>

#include <optional>

namespace werdana {

namespace {

std::optional<SpellChecker::TextKind> SpellingOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Requirement:
        return SpellChecker::TextKind::Plain;
    // Recommendations are expression templates, as the expression dialog
    // reads them: codes skipped, both gender readings checked.
    case NodeKind::ParentsAdvice:
    case NodeKind::StudentAdvice:
        return SpellChecker::TextKind::Expression;
    default:
        return std::nullopt;
    }
}

} // namespace

QWidget *SchemeTextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    QWidget *editor = WrappingItemDelegate::createEditor(parent, option, index);
    const auto spelling = SpellingOf(NodeKind(index.data(TSchemeTree::KindRole).toInt()));
    // No checking is attached when the base delegate's editor is not a QLineEdit, or when the kind
    // has no spelling rule.
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && spelling)
        EnableSpellChecking(line, *spelling);
    return editor;
}

} // namespace werdana
