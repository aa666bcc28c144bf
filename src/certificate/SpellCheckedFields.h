#pragma once

// Which one-line certificate fields hold free text the spell-checker should
// read. Names, places, dates, numbers, codes and the grammatical endings the
// program fills in are not checked: a surname or a town is no misspelling.
// Fields of other names (the school's free texts, annotations, fields of the
// teacher's own templates) are.

#include <string>

namespace werdana {

// name: the field's "nazwa" (Windows-1250).
bool IsSpellCheckedField(const std::string &name);

} // namespace werdana
