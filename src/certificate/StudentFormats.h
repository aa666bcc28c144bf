#pragma once

// A student's own text formats (kept in the group file) as template formats,
// for the painter's primary override slot.

#include "certificate/Template.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace werdana {

class TUczen;
struct TDokFormatData;

TDokFormat FormatFromData(const TDokFormatData &data);

// The student's formats for one assessment (its Numer), in stored order.
std::vector<std::unique_ptr<TDokFormat>> StudentFormats(const TUczen &uczen, std::int32_t assessment);

// Plain pointers to hand to TFormatOverrideSlot::SetList.
std::vector<const TDokFormat *> FormatPointers(const std::vector<std::unique_ptr<TDokFormat>> &formats);

} // namespace werdana
