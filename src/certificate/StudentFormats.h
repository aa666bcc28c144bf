#pragma once

// A student's own text formats (kept in the group file) as template formats,
// for the painter's primary override slot.

#include "certificate/Template.h"
#include "core/SerialObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace werdana {

class TUczen;
class TDokFormatWrapper;
struct TDokFormatData;

TDokFormat FormatFromData(const TDokFormatData &data);
TDokFormatData DataFromFormat(const TDokFormat &format);
// The font face, size and style of a font into a stored format.
void SetFontOfData(TDokFormatData &data, const QFont &font);

// The override of (assessment, format name) in a student's list: the first
// one there, or a new one made from the template's format of that name and
// appended.
TDokFormatWrapper &FindOrCreateOverride(TList<TDokFormatWrapper> &overrides, std::int32_t assessment,
    const std::string &name, const TDokDokument &wzor);
// The override of (assessment, format name), or null.
TDokFormatWrapper *FindOverride(const TList<TDokFormatWrapper> &overrides, std::int32_t assessment,
    const std::string &name);
// Removes every override of (assessment, format name); returns how many.
int RemoveOverrides(TList<TDokFormatWrapper> &overrides, std::int32_t assessment, const std::string &name);

// The student's formats for one assessment (its Numer), in stored order.
std::vector<std::unique_ptr<TDokFormat>> StudentFormats(const TUczen &uczen, std::int32_t assessment);

// Plain pointers to hand to TFormatOverrideSlot::SetList.
std::vector<const TDokFormat *> FormatPointers(const std::vector<std::unique_ptr<TDokFormat>> &formats);

} // namespace werdana
