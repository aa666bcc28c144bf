#pragma once

// The words of a group that the spell-checker must accept although no
// dictionary has them: the students' names and surnames in every declined
// form the teacher entered, the group's data and the school's data.

#include <QStringList>

namespace werdana {

class TWerdana;

QStringList GroupWords(const TWerdana &group);

} // namespace werdana
