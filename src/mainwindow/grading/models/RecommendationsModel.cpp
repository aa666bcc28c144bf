/*
 * Builds a two-heading tree of advice for the current student on the current element. Under
 * "Zalecenia dla rodziców" and "Zalecenia dla ucznia" it lists, for each ticked expression in tick
 * order, the formatted parents' and student's advice. The whole model is cleared and rebuilt on
 * every relevant document notice. rebuilt() is emitted after each build, including an empty one.
 */
#include "mainwindow/grading/models/RecommendationsModel.h"

#include "mainwindow/grading/models/GradingIcons.h"
#include "core/Config.h"
#include "core/Win1250.h"
#include "group/Formatter.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

namespace werdana {

namespace {

// Headings are bold and cannot be edited.
QStandardItem *heading(const QString &text)
{
    auto *item = new QStandardItem(text);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setEditable(false);
    return item;
}

} // namespace

RecommendationsModel::RecommendationsModel(GroupDocument &document, QObject *parent)
    : QStandardItemModel(parent), m_document(document)
{
    // Expressions and ticks notices name an element, and only notices for the element now shown
    // cause a rebuild.
    auto rebuildFor = [this](TOcenaElementSch *element) {
        if (element == m_document.currentElement())
            rebuild();
    };
    connect(&m_document, &GroupDocument::groupReset, this, &RecommendationsModel::rebuild);
    connect(&m_document, &GroupDocument::currentStudentChanged, this, &RecommendationsModel::rebuild);
    connect(&m_document, &GroupDocument::currentElementChanged, this, &RecommendationsModel::rebuild);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &RecommendationsModel::rebuild);
    connect(&m_document, &GroupDocument::studentChanged, this, &RecommendationsModel::rebuild);
    connect(&m_document, &GroupDocument::expressionsChanged, this, rebuildFor);
    connect(&m_document, &GroupDocument::ticksChanged, this, rebuildFor);
    rebuild();
}

void RecommendationsModel::rebuild()
{
    // clear drops the headings and every advice item, and all of them are created anew below.
    clear();
    TOcenaElementSch *element = m_document.currentElement();
    TUczen *student = m_document.currentStudent();
    const TPrzypisanieOcen *assignment = element && student ? FindAssignment(*element, *student) : nullptr;
    // Without an element, a student or that student's assignment, the model stays empty, with no
    // headings either.
    if (!assignment) {
        emit rebuilt();
        return;
    }
    QStandardItem *parents = heading(QStringLiteral("Zalecenia dla rodziców"));
    QStandardItem *pupil = heading(QStringLiteral("Zalecenia dla ucznia"));
    const bool useNameForms = Cfg().odmieniajImie;
    const ExpressionSubject subject = SubjectOf(*student);
    const QIcon icon = GradingIcon(ImageRecommendation);
    auto add = [&](QStandardItem *under, const std::string &advice) {
        const std::string text = FormatExpression(advice, subject, useNameForms, false);
        // Advice that formats to an empty text adds no row. A heading can therefore be left with
        // no children, and it is still shown.
        if (text.empty())
            return;
        auto *item = new QStandardItem(icon, FromWin1250(text));
        item->setEditable(false);
        item->setToolTip(item->text());
        under->appendRow(item);
    };
    // Going through ticks in stored order gives the advice in tick order. Positions outside the
    // element's expressions are skipped.
    for (const std::int32_t position : assignment->ticks) {
        if (position < 0 || std::size_t(position) >= element->expressions.size())
            continue;
        const TWyrazenieOcen &expression = *element->expressions[std::size_t(position)];
        add(parents, expression.parentsAdvice);
        add(pupil, expression.studentAdvice);
    }
    // Headings are attached only after they are filled, so the view receives each heading together
    // with its rows.
    appendRow(parents);
    appendRow(pupil);
    emit rebuilt();
}

} // namespace werdana
