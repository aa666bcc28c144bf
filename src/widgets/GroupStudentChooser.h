#pragma once

#include "group/Group.h"
#include "widgets/StudentChooserDialog.h"

namespace werdana {

// The student chooser filled from the students of a group.
class TWybierzUczniowWDN : public TWybierzUczniow
{
    Q_OBJECT

public:
    using TWybierzUczniow::TWybierzUczniow;

    // One item per student, in order: surname, a blank and first name; the
    // item carries the student's index in the list.
    void DodajUczniowGrupy(const TList<TUczen> &students);

    // The entries DodajUczniowGrupy lists, for callers that go through the
    // StudentChooser interface.
    static std::vector<ChooserEntry> EntriesOf(const TList<TUczen> &students);
};

} // namespace werdana
