/*
 * Turns the stage chooser's index into a stage number: 0 means AllStages, and i means the Numer of
 * the i-th stage. From that number it decides which requirements and expressions the right tree
 * lists and how requirements are captioned. StageChoiceIndex maps a stage number back to a chooser
 * index.
 */
#include "StageFilter.h"

#include "core/Win1250.h"

namespace werdana {

QString AllStagesCaption() { return QStringLiteral("<wszystkie>"); }

StageFilter::StageFilter(const TSchematOceniania &scheme, int choiceIndex) : m_scheme(scheme)
{
    // A negative or out-of-range index leaves m_value at its initial value.
    if (choiceIndex == 0)
        m_value = AllStages;
    else if (choiceIndex > 0 && std::size_t(choiceIndex) <= scheme.stages.size())
        m_value = scheme.stages[std::size_t(choiceIndex - 1)]->Numer;
}

bool StageFilter::listsRequirement(const TWymaganieOczek &requirement) const
{
    return nothingChosen() || requirement.stage == m_value;
}

bool StageFilter::listsExpression(const TWyrazenieOcen &expression) const
{
    // Unlike requirements, choosing AllStages lists every expression, not only those marked for
    // all stages.
    return m_value == AllStages || nothingChosen() || expression.stage == m_value;
}

QString StageFilter::requirementCaption(const TWymaganieOczek &requirement) const
{
    const QString text = FromWin1250(requirement.text);
    // The stage name prefixes the text only when no stage is chosen, giving "name: text", or
    // "<brak etapu>: text" for a number no stage has.
    if (!nothingChosen())
        return text;
    QString stageName;
    if (requirement.stage == AllStages)
        stageName = AllStagesCaption();
    else if (const TEtapKsztal *stage = m_scheme.findStage(requirement.stage))
        stageName = FromWin1250(stage->name);
    else
        stageName = QStringLiteral("<brak etapu>");
    return stageName + QStringLiteral(": ") + text;
}

std::int32_t StageFilter::newExpressionStage() const
{
    return nothingChosen() ? NoStage : m_value;
}

int StageChoiceIndex(const TSchematOceniania &scheme, std::int32_t stage)
{
    if (stage == AllStages)
        return 0;
    const int i = IndexOfNumer(scheme.stages, stage);
    // Returns -1 for a number no stage has; otherwise the position plus 1, because index 0 is the
    // all-stages entry.
    return i < 0 ? -1 : i + 1;
}

} // namespace werdana
