#pragma once

#include "JsonWriter.h"
#include "group/Group.h"

namespace werdana {

// The JSON form of a group as read (versionRead: the version of its file).
void DumpGroupJson(const TWerdana &group, int versionRead, JsonWriter &json);

} // namespace werdana
