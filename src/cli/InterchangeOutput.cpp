/*
 * Helpers for the command-line interchange commands: a chooser that ticks students by record
 * number instead of asking, and a printer that turns an outcome into output and an exit code.
 */
#include "InterchangeOutput.h"

#include "CliCommon.h"

#include <cstdio>

namespace werdana {

ChooseByNumber::ChooseByNumber(std::vector<std::int32_t> numbersByIndex, std::set<std::int32_t> wanted)
    : m_numbersByIndex(std::move(numbersByIndex)), m_wanted(std::move(wanted))
{
}

// There is nothing to ask here; the choice is fixed by the numbers given at construction.
bool ChooseByNumber::choose(const std::vector<ChooserEntry> &)
{
    return true;
}

// Indexes outside numbersByIndex are never chosen.
bool ChooseByNumber::isChosen(int index) const
{
    return index >= 0 && std::size_t(index) < m_numbersByIndex.size()
        && m_wanted.count(m_numbersByIndex[std::size_t(index)]) > 0;
}

std::vector<std::int32_t> RecordNumbers(const TWerdana &group)
{
    std::vector<std::int32_t> numbers;
    numbers.reserve(group.students.size());
    for (const auto &student : group.students)
        numbers.push_back(student->Numer);
    return numbers;
}

int PrintResult(const InterchangeResult &result)
{
    if (result.hasMessage()) {
        const QByteArray line = result.text.toUtf8() + '\n';
        if (result.failed)
            std::fputs(line.constData(), stderr);
        else
            PrintOut(line);
    }
    return result.failed ? ExitFailure : ExitOk;
}

} // namespace werdana
