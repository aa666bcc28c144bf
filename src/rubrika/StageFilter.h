#pragma once

// The stage choice of the right panel and what it lets through. The choice
// list holds "<wszystkie>" (every stage, 0) followed by the scheme's stages.

#include "schemes/Scheme.h"

#include <QString>

#include <cstdint>

namespace werdana {

// The filter value when nothing is chosen in the stage list.
constexpr std::int32_t NoStageChosen = -1;

QString AllStagesCaption(); // "<wszystkie>"

class StageFilter
{
public:
    // choiceIndex: -1 nothing chosen, 0 "<wszystkie>", i the scheme's i-th stage.
    StageFilter(const TSchematOceniania &scheme, int choiceIndex);

    std::int32_t value() const { return m_value; }
    bool nothingChosen() const { return m_value == NoStageChosen; }

    bool listsRequirement(const TWymaganieOczek &requirement) const;
    bool listsExpression(const TWyrazenieOcen &expression) const;
    // With nothing chosen the requirement's stage name and ": " go first.
    QString requirementCaption(const TWymaganieOczek &requirement) const;

    // The stage of a new expression: the chosen stage, or none (-2).
    std::int32_t newExpressionStage() const;

private:
    const TSchematOceniania &m_scheme;
    std::int32_t m_value = NoStageChosen;
};

// Index in the stage list of a stage number: 0 for every stage, -1 when the
// scheme has no such stage.
int StageChoiceIndex(const TSchematOceniania &scheme, std::int32_t stage);

} // namespace werdana
