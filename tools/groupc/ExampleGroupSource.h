#pragma once

// Reads the readable text form of an example group (data/examples/) and
// builds the group from it with the program's own operations: students, one
// assessment made from a scheme for one stage, ticks chosen from each
// student's levels, and certificate fields filled from the ticks.

#include "SchemeSource.h"

#include "group/Group.h"
#include "schemes/Scheme.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace werdana {

struct ExampleGroupResult
{
    std::unique_ptr<TWerdana> group; // null whenever there are errors
    std::vector<SourceError> errors;
};

// Builds the group from UTF-8 source bytes and the scheme its assessment is
// made from; schemeFileName (without folder) is remembered in the group.
ExampleGroupResult BuildExampleGroup(const QByteArray &utf8, std::unique_ptr<TSchematOceniania> scheme,
    const std::string &schemeFileName);

} // namespace werdana
