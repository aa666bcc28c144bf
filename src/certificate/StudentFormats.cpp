#include "certificate/StudentFormats.h"

#include "group/Group.h"

namespace werdana {

TDokFormat FormatFromData(const TDokFormatData &data)
{
    TDokFormat format;
    format.nazwa = data.name;
    format.czcionka = data.fontName;
    format.rozmiar = data.fontSize;
    format.styl = data.fontStyle & (StylPogrub | StylPochyl | StylPodkresl | StylPrzekresl);
    format.zestawZnakow = data.fontCharset;
    format.kolor = data.fontColor;
    format.odstep = data.odstep;
    format.just = data.alignment == JustPrawo || data.alignment == JustCentruj ? data.alignment : JustLewo;
    format.kropki = data.dots <= KropkiObok ? data.dots : KropkiBrak;
    format.odstepKropek = data.dotGap;
    format.gestoscKropek = data.dotDensity;
    return format;
}

std::vector<std::unique_ptr<TDokFormat>> StudentFormats(const TUczen &uczen, std::int32_t assessment)
{
    std::vector<std::unique_ptr<TDokFormat>> formats;
    for (const auto &wrapper : uczen.textFormats) {
        if (wrapper->Numer == assessment)
            formats.push_back(std::make_unique<TDokFormat>(FormatFromData(wrapper->format)));
    }
    return formats;
}

std::vector<const TDokFormat *> FormatPointers(const std::vector<std::unique_ptr<TDokFormat>> &formats)
{
    std::vector<const TDokFormat *> pointers;
    pointers.reserve(formats.size());
    for (const auto &format : formats)
        pointers.push_back(format.get());
    return pointers;
}

} // namespace werdana
