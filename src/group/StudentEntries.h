#pragma once

// The students of a group as the student chooser lists them.

#include "group/Group.h"
#include "group/StudentChooser.h"

#include <vector>

namespace werdana {

// One entry per student in group order: surname, a blank and first name
// (Windows-1250), carrying the student's index in the group.
std::vector<ChooserEntry> StudentChooserEntries(const TWerdana &group);

} // namespace werdana
