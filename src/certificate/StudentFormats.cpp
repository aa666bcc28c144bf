/*
 * Converts text formats between the template's TDokFormat and the stored TDokFormatData kept per
 * student. It also manages a student's format overrides, each keyed by an assessment number plus a
 * format name, and builds the owned list of one assessment's formats with non-owning pointers to
 * them.
 */
#include "certificate/StudentFormats.h"

#include "core/Win1250.h"
#include "group/Group.h"

namespace werdana {

TDokFormat FormatFromData(const TDokFormatData &data)
{
    TDokFormat format;
    format.nazwa = data.name;
    format.czcionka = data.fontName;
    format.rozmiar = data.fontSize;
    // Style bits other than bold, italic, underline and strike-out are dropped.
    format.styl = data.fontStyle & (StylPogrub | StylPochyl | StylPodkresl | StylPrzekresl);
    format.zestawZnakow = data.fontCharset;
    format.kolor = data.fontColor;
    format.odstep = data.odstep;
    // Any alignment but right or centre, including unknown values, becomes left.
    format.just = data.alignment == JustPrawo || data.alignment == JustCentruj ? data.alignment : JustLewo;
    // Values past KropkiObok become KropkiBrak.
    format.kropki = data.dots <= KropkiObok ? data.dots : KropkiBrak;
    format.odstepKropek = data.dotGap;
    format.gestoscKropek = data.dotDensity;
    return format;
}

// Copies every member unchecked; the filtering happens only in FormatFromData.
TDokFormatData DataFromFormat(const TDokFormat &format)
{
    TDokFormatData data;
    data.name = format.nazwa;
    data.fontName = format.czcionka;
    data.fontSize = format.rozmiar;
    data.fontStyle = format.styl;
    data.fontCharset = format.zestawZnakow;
    data.fontColor = format.kolor;
    data.odstep = format.odstep;
    data.alignment = format.just;
    data.dots = format.kropki;
    data.dotGap = format.odstepKropek;
    data.dotDensity = format.gestoscKropek;
    return data;
}

void SetFontOfData(TDokFormatData &data, const QFont &font)
{
    // Only the name, size and style are set; charset and colour keep their values.
    data.fontName = ToWin1250(font.family());
    // pointSize is not positive when the font was sized otherwise, so the fractional size is
    // rounded half up instead.
    data.fontSize = font.pointSize() > 0 ? font.pointSize() : int(font.pointSizeF() + 0.5);
    data.fontStyle = (font.bold() ? StylPogrub : 0) | (font.italic() ? StylPochyl : 0)
        | (font.underline() ? StylPodkresl : 0) | (font.strikeOut() ? StylPrzekresl : 0);
}

TDokFormatWrapper *FindOverride(const TList<TDokFormatWrapper> &overrides, std::int32_t assessment,
    const std::string &name)
{
    // The first match wins; null entries are skipped.
    for (const auto &o : overrides)
        if (o && o->Numer == assessment && o->format.name == name)
            return o.get();
    return nullptr;
}

TDokFormatWrapper &FindOrCreateOverride(TList<TDokFormatWrapper> &overrides, std::int32_t assessment,
    const std::string &name, const TDokDokument &wzor)
{
    if (TDokFormatWrapper *found = FindOverride(overrides, assessment, name))
        return *found;
    auto created = std::make_unique<TDokFormatWrapper>();
    created->Numer = assessment;
    // A new override starts as a copy of the template's format of that name, or as default data if
    // the template has none.
    if (const TDokFormat *format = wzor.formaty.Find(name))
        created->format = DataFromFormat(*format);
    // Set afterwards so the override keeps the requested name even when no template format was
    // copied.
    created->format.name = name;
    overrides.push_back(std::move(created));
    // The reference points to the heap object, which stays put while the list grows.
    return *overrides.back();
}

int RemoveOverrides(TList<TDokFormatWrapper> &overrides, std::int32_t assessment, const std::string &name)
{
    const auto before = overrides.size();
    // Removes every match, duplicates included.
    std::erase_if(overrides, [&](const std::unique_ptr<TDokFormatWrapper> &o) {
        return o && o->Numer == assessment && o->format.name == name;
    });
    return int(before - overrides.size());
}

std::vector<std::unique_ptr<TDokFormat>> StudentFormats(const TUczen &uczen, std::int32_t assessment)
{
    std::vector<std::unique_ptr<TDokFormat>> formats;
    // Caller owns the copies; FormatPointers gives a view of them that lives only as long as this
    // vector.
    for (const auto &wrapper : uczen.textFormats) {
        if (wrapper->Numer == assessment)
            formats.push_back(std::make_unique<TDokFormat>(FormatFromData(wrapper->format)));
    }
    return formats;
}

// Pointers keep the order of formats and own nothing.
std::vector<const TDokFormat *> FormatPointers(const std::vector<std::unique_ptr<TDokFormat>> &formats)
{
    std::vector<const TDokFormat *> pointers;
    pointers.reserve(formats.size());
    for (const auto &format : formats)
        pointers.push_back(format.get());
    return pointers;
}

} // namespace werdana
