/*
 * Builds chooser entries from a group's students and adds them to the chooser; each entry pairs
 * the student's index in the list with the PdNazwisko and PdImie values joined by a blank.
 */
#include "GroupStudentChooser.h"

namespace werdana {

std::vector<ChooserEntry> TWybierzUczniowWDN::EntriesOf(const TList<TUczen> &students)
{
    std::vector<ChooserEntry> entries;
    entries.reserve(students.size());
    for (std::size_t i = 0; i < students.size(); ++i) {
        const TUczen &student = *students[i];
        entries.push_back({int(i), student.pd(PdNazwisko) + ' ' + student.pd(PdImie)});
    }
    return entries;
}

void TWybierzUczniowWDN::DodajUczniowGrupy(const TList<TUczen> &students)
{
    DodajUczniow(EntriesOf(students));
}

} // namespace werdana
