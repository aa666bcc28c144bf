#pragma once

// What the interchange commands share: choosing students by their record
// numbers instead of a window, and printing an operation's outcome.

#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/InterchangeResult.h"

#include <cstdint>
#include <set>
#include <vector>

namespace werdana {

// Ticks the source students whose record numbers were asked for;
// numbersByIndex holds the record number of each source index.
class ChooseByNumber : public StudentChooser
{
public:
    ChooseByNumber(std::vector<std::int32_t> numbersByIndex, std::set<std::int32_t> wanted);

    bool choose(const std::vector<ChooserEntry> &entries) override;
    bool isChosen(int index) const override;

private:
    std::vector<std::int32_t> m_numbersByIndex;
    std::set<std::int32_t> m_wanted;
};

// The record number of each student of the group, in group order.
std::vector<std::int32_t> RecordNumbers(const TWerdana &group);

// Prints the outcome's message, if any: on standard output after a success,
// on standard error after a failure. Returns the exit code.
int PrintResult(const InterchangeResult &result);

} // namespace werdana
