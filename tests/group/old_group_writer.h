#pragma once

// Writes group files of any format version from a group held in memory, so
// that tests can make the files older program versions wrote. Written apart
// from the program's reader on purpose: each layout is spelled out here.

#include "group/Group.h"

#include <array>
#include <map>
#include <string>

struct OldGroupExtras
{
    // The six date strings that versions 3 to 6 store after an assessment's
    // elements, by assessment Numer; absent ones are written empty.
    std::map<std::int32_t, std::array<std::string, 6>> legacyDates;
    // The 8 bytes versions 4 to 6 store after them.
    std::string skippedBytes = std::string("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
};

// The group as a file of the given version (written with marker -version).
std::string WriteOldGroup(const werdana::TWerdana &group, int version, const OldGroupExtras &extras = {});
