#pragma once

// Rules every certificate value provider applies to the values it keeps.

#include "group/CertificateValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace werdana {

// "adnotacja_1" and "adnotacja_2": shown and edited only while the student's
// annotation is on.
bool IsAnnotationField(const std::string &name);

// A whole number written in decimal (an optional '+' and digits, nothing else).
std::optional<std::int64_t> WholeNumber(const std::string &text);

// After `name` was set to `text`: the two halves of the school year follow
// each other ("2004" / "2005"). Returns whether the partner value changed.
bool FollowSchoolYear(TValueList &values, const std::string &name, const std::string &text);

} // namespace werdana
