/*
 * Moves a UCZ record into an open group. ZnajdzUczniaUcz and ZnajdzOceneDlaPliku find the target
 * student and assessment by exact text. ImportujUczDoOceny then writes the record's values into
 * that student's certificate data and the assessment's shared values. With a template and a record
 * that carries fonts, UstawCzcionkiUcz turns fonts 0-2 into per-student format overrides keyed by
 * assessment number and format name. Each missing override is first seeded from the template's
 * format of the same name.
 */
#include "interchange/UczImport.h"

#include "certificate/Template.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"

#include <QDir>
#include <QFileInfo>

namespace werdana {

namespace {

// The template formats the first three fonts of a record apply to.
constexpr const char *FontFormats[3] = {"strona1", "opis_memo", "nazwisko"};

// Copies every formatting field of a template format. A new override therefore starts identical to
// the template, and only the font fields are changed afterwards.
TDokFormatData formatData(const TDokFormat &format)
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

TDokFormatWrapper &overrideFor(TList<TDokFormatWrapper> &overrides, std::int32_t assessment, const std::string &name,
    const TDokDokument &wzor)
{
    // Reuses an override with the same assessment number and name, so importing the same file
    // twice updates it instead of adding a second one.
    for (const auto &o : overrides)
        if (o->Numer == assessment && o->format.name == name)
            return *o;
    auto created = std::make_unique<TDokFormatWrapper>();
    created->Numer = assessment;
    // When the template has no format of that name, the override keeps TDokFormatData's defaults
    // plus the name.
    if (const TDokFormat *format = wzor.formaty.Find(name))
        created->format = formatData(*format);
    created->format.name = name;
    overrides.push_back(std::move(created));
    return *overrides.back();
}

} // namespace

void UstawCzcionkiUcz(TList<TDokFormatWrapper> &nadpisania, const TUczUczen &rekord, std::int32_t numerOceny,
    const TDokDokument &wzor)
{
    // Only three of the four fonts have a target format; the fourth is not applied.
    for (int i = 0; i < 3; ++i) {
        const TUczCzcionka &font = rekord.czcionki[std::size_t(i)];
        TDokFormatData &format = overrideFor(nadpisania, numerOceny, FontFormats[i], wzor).format;
        // An empty face keeps the template's face, but size and style are always overwritten. For
        // example, rozmiar 260 gives 10 points.
        if (!font.nazwa.empty())
            format.fontName = font.nazwa;
        format.fontSize = font.Punkty();
        format.fontStyle = font.styl;
    }
}

void ImportujUczDoOceny(TUczen &uczen, TOcena &ocena, const TDokDokument *wzor, const TUczUczen &rekord)
{
    // Versions without an annotation leave adnotacja at 0, so importing such a file clears the
    // student's flag.
    uczen.annotation = rekord.adnotacja != 0;
    TUczenWypDok *data = StudentCertificateData(uczen, ocena.Numer, true);
    // Per-student values go into the student's data and class-level ones into the assessment.
    // Fields meant for neither are dropped by passing null.
    RozpiszUcz(rekord, &data->values, &ocena.values, nullptr);
    // Files without fonts would only reset the sizes to nothing.
    if (wzor && rekord.MaCzcionki())
        UstawCzcionkiUcz(uczen.textFormats, rekord, ocena.Numer, *wzor);
}

TUczen *ZnajdzUczniaUcz(const TWerdana &grupa, const TUczUczen &rekord)
{
    // Compares the stored Windows-1250 bytes, so any difference in case, spacing or diacritics
    // fails the match.
    for (const auto &s : grupa.students)
        if (s->pd(PdImie) == rekord.imie && s->pd(PdNazwisko) == rekord.nazwisko)
            return s.get();
    return nullptr;
}

TOcena *ZnajdzOceneDlaPliku(const TWerdana &grupa, const QString &sciezkaPliku)
{
    // Takes the name of the file's parent folder; ".../Sem1/a.ucz" gives "Sem1", even for a
    // relative path.
    const QString folder = QFileInfo(QFileInfo(sciezkaPliku).absolutePath()).fileName();
    for (const auto &o : grupa.assessments)
        if (FromWin1250(o->name) == folder)
            return o.get();
    return nullptr;
}

} // namespace werdana
