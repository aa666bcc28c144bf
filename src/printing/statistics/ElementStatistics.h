#pragma once

// The statistics of a whole assessment, element by element, as the
// statistics printout lists them: one TElementStat per element in pre-order
// (an element, then its children), each with the spread of the ticked
// expressions over its scale's levels for the whole group (scope 0) or for
// one student (scope = the student's number).

#include "printing/TLicznoscOcen.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace werdana {

class TOcena;
class TOcenaElementSch;
class TSkalaOcen;

struct TElementStat
{
    int depth = 0; // 0 for a top-level element
    const TOcenaElementSch *element = nullptr; // not owned
    // The element's scale among the assessment's scales; none when the
    // element has no assignments or no scale, or the scale is not found.
    const TSkalaOcen *scale = nullptr;
    // None when nothing was counted.
    std::optional<TLicznoscOcen> histogram;
};

std::vector<TElementStat> BuildElementStats(const TOcena &assessment, std::int32_t scope);

// The printed row of an entry: "Element" (indented name, with " - " and the
// scale name when something was counted) and "Oceny" (one indented line per
// level, joined by CR LF; empty when nothing was counted).
struct ElementStatText
{
    QString element;
    QString grades;
};
ElementStatText ElementStatRow(const TElementStat &stat);

} // namespace werdana
