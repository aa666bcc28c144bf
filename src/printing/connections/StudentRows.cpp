/*
 * Moves a cursor over the student entries, skipping unticked ones and numbering the ticked ones
 * from 1. Also builds the default entry list: every student ticked, sorted with Polish collation.
 */
#include "printing/connections/StudentRows.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace werdana {

void StudentRows::first()
{
    m_running = 0;
    m_position = -1;
    next();
}

void StudentRows::next()
{
    ++m_position;
    // For example, with entries ticked, unticked, ticked: first() lands on position 0 with number
    // 1. next() skips to position 2 with number 2. The next call reaches position 3, which is the
    // end, and the number stays 2.
    while (m_position < int(m_entries.size()) && !m_entries[std::size_t(m_position)].ticked)
        ++m_position;
    if (m_position < int(m_entries.size()))
        ++m_running;
}

std::vector<StudentRowEntry> AllStudentsAlphabetically(const TWerdana &group)
{
    std::vector<StudentRowEntry> entries;
    for (const auto &student : group.students)
        entries.push_back({student.get(), true});
    // Polish collation sorts letters such as "Ł" after "L". stable_sort keeps students with equal
    // keys in the group's own order.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    const auto key = [](const TUczen *s) {
        return FromWin1250(s->pd(PdNazwisko)) + QLatin1Char(' ') + FromWin1250(s->pd(PdImie));
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const StudentRowEntry &a, const StudentRowEntry &b) {
        return collator.compare(key(a.student), key(b.student)) < 0;
    });
    return entries;
}

} // namespace werdana
