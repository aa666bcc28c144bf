/*
 * Carries out add, edit and remove for the expressions of the document's current element in its
 * current assessment. The dialogs are reached through the editExpression and chooseScale function
 * members, which the constructor points at TWyrazenieOceniajace::Edit and
 * TWybierzSkaleOcen::Choose. Each command first checks its inputs or asks, and changes the group
 * only through GroupDocument calls.
 */
#include "mainwindow/grading/ExpressionCommands.h"

#include "mainwindow/grading/TWybierzSkaleOcen.h"
#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "widgets/ExpressionDialog.h"

#include <QWidget>

namespace werdana {

ExpressionCommands::ExpressionCommands(GroupDocument &document, QWidget *window)
    : QObject(window), m_document(document), m_window(window)
{
    editExpression = [this](TWyrazenieOcen &expression, const QString &stageName, const TSkalaOcen *scale) {
        return TWyrazenieOceniajace::Edit(expression, nullptr, stageName, scale, m_window);
    };
    chooseScale = [this](const TList<TSkalaOcen> &scales) { return TWybierzSkaleOcen::Choose(scales, m_window); };
}

bool ExpressionCommands::add()
{
    TOcena *assessment = m_document.currentAssessment();
    TOcenaElementSch *element = m_document.currentElement();
    if (!assessment || !element)
        return false;
    if (!assessment->hasScales()) {
        ShowMessage(NoSchemeForExpressionText(), QStringLiteral("Informacja"), MessageKind::Information);
        return false;
    }
    // An element must have a scale before it can get an expression. If it has none, the chosen
    // scale is stored on the element at once, so it stays even if the expression dialog below is
    // cancelled.
    const TSkalaOcen *scale = ElementScale(*assessment, *element);
    if (!scale) {
        scale = chooseScale(*assessment->scales);
        if (!scale)
            return false;
        m_document.setElementScale(element, *scale);
    }
    std::unique_ptr<TWyrazenieOcen> expression = AddExpression(*assessment, *element);
    // The new expression is added to the document only after its dialog returns true. Otherwise
    // the unique_ptr drops it on return.
    if (!expression || !editExpression(*expression, FromWin1250(assessment->stageName), scale))
        return false;
    m_document.addExpression(element, std::move(expression));
    return true;
}

bool ExpressionCommands::edit(int row)
{
    TOcena *assessment = m_document.currentAssessment();
    TOcenaElementSch *element = m_document.currentElement();
    // The row is checked against the element's expression count before indexing. A negative or
    // past-the-end row returns false without opening a dialog.
    if (!assessment || !element || row < 0 || std::size_t(row) >= element->expressions.size())
        return false;
    // The dialog works on a copy: Cancel leaves the expression untouched.
    TWyrazenieOcen copy = *element->expressions[std::size_t(row)];
    if (!editExpression(copy, FromWin1250(assessment->stageName), ElementScale(*assessment, *element)))
        return false;
    return m_document.editExpression(element, row, copy);
}

bool ExpressionCommands::remove(int row)
{
    TOcenaElementSch *element = m_document.currentElement();
    if (!element || row < 0 || std::size_t(row) >= element->expressions.size())
        return false;
    const QString question = QStringLiteral("Czy na pewno usunąć wyrażenie oceniające poniższej treści?\r\n")
        + FromWin1250(element->expressions[std::size_t(row)]->text);
    // The question quotes the expression's text converted from Windows-1250. No is the default
    // answer, so only an explicit Yes removes the expression.
    if (ShowMessage(question, QStringLiteral("Pytanie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No)
        != MessageResult::Yes)
        return false;
    return m_document.removeExpression(element, row);
}

} // namespace werdana
