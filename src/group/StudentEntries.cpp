/*
 * Builds one chooser entry per student, with the student's position as index, so isChosen answers
 * map straight back to group.students.
 */
#include "group/StudentEntries.h"

namespace werdana {

std::vector<ChooserEntry> StudentChooserEntries(const TWerdana &group)
{
    std::vector<ChooserEntry> entries;
    entries.reserve(group.students.size());
    for (std::size_t i = 0; i < group.students.size(); ++i) {
        const TUczen &student = *group.students[i];
        entries.push_back({int(i), student.pd(PdNazwisko) + ' ' + student.pd(PdImie)});
    }
    return entries;
}

} // namespace werdana
