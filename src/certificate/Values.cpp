/*
 * Supplies the texts shown and edited in template fields. TWartoscPola reads a page's fields and
 * falls back to the template's own text; TWartoscPolaDoku replaces Wartosc, UstawWartosc and
 * Edytowalne to serve one student and assessment, taking personal data from the student record and
 * other values from the class or student value lists. Every stored change calls Zmieniono, which
 * runs the owner's event when one is set. TPustePola gives empty values and stores nothing.
 */
#include "certificate/Values.h"

#include "certificate/Template.h"
#include "certificate/ValueRules.h"
#include "core/Config.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <QStringList>

#include <optional>

namespace werdana {

namespace {

const char *const ScopeStudent = "uczen";
const char *const ScopeClass = "klasa";

std::string Bytes(const QString &text)
{
    return ToWin1250(text);
}

} // namespace

// --- TWartoscPola --------------------------------------------------------------

const TDokPole *TWartoscPola::Pole(int index) const
{
    return m_strona ? m_strona->Pole(index) : nullptr;
}

void TWartoscPola::Zmieniono()
{
    if (m_zdarzenie)
        m_zdarzenie(this);
}

std::string TWartoscPola::Wartosc(int index)
{
    return TekstWzoru(index);
}

bool TWartoscPola::UstawWartosc(int, const std::string &)
{
    return false;
}

bool TWartoscPola::Edytowalne(int index)
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return false;
    // In the base, a block is always editable, and a text field is editable unless its edycja is
    // "brak".
    if (pole->rodzaj == TRodzajPola::Blok)
        return true;
    return pole->rodzaj == TRodzajPola::Tekst && pole->edycja != "brak";
}

std::string TWartoscPola::TekstWzoru(int index) const
{
    const TDokPole *pole = Pole(index);
    if (!pole || (pole->rodzaj != TRodzajPola::Tekst && pole->rodzaj != TRodzajPola::Blok))
        return {};
    return pole->tekst;
}

std::string TWartoscPola::TekstPola(int index)
{
    if (!m_strona)
        return {};
    // Without a page every field reads empty; a non-editable field always shows the template text,
    // whatever Wartosc would return.
    return Edytowalne(index) ? Wartosc(index) : TekstWzoru(index);
}

// --- personal data -------------------------------------------------------------

std::optional<std::string> PersonalDataValue(const TUczen &uczen, const std::string &nazwa)
{
    // With neither sex set, the sex-dependent endings give nullopt and the value falls back to the
    // stored list.
    const bool boy = uczen.sex == SexMale;
    const bool girl = uczen.sex == SexFemale;
    auto bySex = [&](const char *forBoy, const char *forGirl) -> std::optional<std::string> {
        if (boy)
            return std::string(forBoy);
        if (girl)
            return std::string(forGirl);
        return std::nullopt;
    };

    if (nazwa == "numer") {
        // 0 takes the register number, 1 the evidence number, and any other setting gives an empty
        // number.
        switch (Cfg().numerNaSwiadectwie) {
        case 0:
            return uczen.pd(PdNrWDzienniku);
        case 1:
            return uczen.pd(PdNrEwidencyjny);
        default:
            return std::string();
        }
    }
    if (nazwa == "nazwisko") {
        std::string text = uczen.pd(PdImie) + ' ';
        // An empty second name would leave a double space on the form.
        if (Cfg().drugieImie && !uczen.pd(PdDrugieImie).empty())
            text += uczen.pd(PdDrugieImie) + ' ';
        return text + uczen.pd(PdNazwisko);
    }
    if (nazwa == "urodzon")
        return bySex("y", "a");
    if (nazwa == "uczeszczal" || nazwa == "realizowal" || nazwa == "otrzymal" || nazwa == "ukonczyl")
        return bySex("-", "a");
    if (nazwa == "ur_dnia") {
        static const char *const months[12] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
            "sierpnia", "września", "października", "listopada", "grudnia"};
        const std::string &date = uczen.pd(PdDataUrodzenia);
        // The date is read by position, year 0-3, month 5-6 and day 8-9, so "1990-03-07" gives "07
        // marca" with a leading zero and "7 marca" without.
        if (date.size() < 10)
            return std::nullopt;
        const auto day = WholeNumber(date.substr(8, 2));
        const auto month = WholeNumber(date.substr(5, 2));
        if (!day || !month || *day < 0 || *month < 1 || *month > 12)
            return std::nullopt;
        const QString dayText = Cfg().wiodaceZero ? QStringLiteral("%1").arg(*day, 2, 10, QLatin1Char('0'))
                                                  : QString::number(*day);
        // The month names are UTF-8 literals and are converted to Windows-1250 like every model
        // text.
        return Bytes(dayText + QLatin1Char(' ') + QString::fromUtf8(months[*month - 1]));
    }
    if (nazwa == "ur_rok")
        return uczen.pd(PdDataUrodzenia).substr(0, 4);
    if (nazwa == "w")
        return uczen.pd(PdMiejsceUrodzenia);
    if (nazwa == "woj") {
        QStringList names;
        FillVoivodeships(names);
        // A voivodeship index outside the list gives nullopt rather than a wrong name.
        if (uczen.voivodeship < 0 || uczen.voivodeship >= names.size())
            return std::nullopt;
        return Bytes(names[uczen.voivodeship]);
    }
    // nullopt means the name is not personal data, so Wartosc reads the value list instead.
    return std::nullopt;
}

// --- TWartoscPolaDoku ------------------------------------------------------------

void TWartoscPolaDoku::UstawKontekst(TUczen *uczen, TOcena *ocena)
{
    m_uczen = uczen;
    m_ocena = ocena;
    UstawStrone(nullptr);
}

TValueList *TWartoscPolaDoku::Wartosci(const TDokPole &pole)
{
    if (!m_ocena)
        return nullptr;
    // Class-scope values sit on the assessment itself and so are shared by every student.
    if (pole.zakres == ScopeClass)
        return &m_ocena->values;
    if (!m_uczen)
        return nullptr;
    // Looked up each time rather than cached: the owner may replace a
    // student's certificate data between two calls.
    return &StudentCertificateData(*m_uczen, m_ocena->Numer, true)->values;
}

std::string TWartoscPolaDoku::Wartosc(int index)
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return {};
    const std::string &nazwa = pole->nazwa;
    // Personal data wins: a student-scope field that PersonalDataValue answers never reads the
    // list, and annotation fields read empty while the annotation is off, though their stored
    // values stay.
    if (m_uczen) {
        if (pole->zakres == ScopeStudent)
            if (std::optional<std::string> value = PersonalDataValue(*m_uczen, nazwa))
                return *value;
        if (IsAnnotationField(nazwa) && !m_uczen->annotation)
            return {};
    }
    const TValueList *list = Wartosci(*pole);
    return list ? GetValue(*list, nazwa) : std::string();
}

bool TWartoscPolaDoku::UstawWartosc(int index, const std::string &text)
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return false;
    const std::string &nazwa = pole->nazwa;

    // The number is written into the student's personal data, not a value list; returning false
    // says no partner field changed.
    if (nazwa == "numer") {
        if (!m_uczen)
            return false;
        std::string *target = nullptr;
        if (Cfg().numerNaSwiadectwie == 0)
            target = &m_uczen->pd(PdNrWDzienniku);
        else if (Cfg().numerNaSwiadectwie == 1)
            target = &m_uczen->pd(PdNrEwidencyjny);
        // Writing only a different text keeps an unchanged edit from raising the change event.
        if (target && *target != text) {
            *target = text;
            Zmieniono();
        }
        return false;
    }

    TValueList *list = Wartosci(*pole);
    if (!list)
        return false;
    bool changed = SetValue(*list, nazwa, text);
    // The partner rule runs even when this value did not change, so re-entering the same year
    // still brings its partner in line.
    const bool partnerChanged = FollowSchoolYear(*list, nazwa, text);
    changed = changed || partnerChanged;
    if (changed)
        Zmieniono();
    // Returns only whether the partner changed, while Zmieniono fires for either change.
    return partnerChanged;
}

bool TWartoscPolaDoku::Edytowalne(int index)
{
    // Nothing is editable without a context (MaKontekst), and annotation fields only while the
    // student's annotation is on.
    if (!MaKontekst())
        return false;
    const TDokPole *pole = Pole(index);
    if (pole && IsAnnotationField(pole->nazwa) && !m_uczen->annotation)
        return false;
    return TWartoscPola::Edytowalne(index);
}

// --- TPustePola ----------------------------------------------------------------

std::string TPustePola::Wartosc(int)
{
    // Editable fields therefore always show empty through TPustePola.
    return {};
}

bool TPustePola::UstawWartosc(int, const std::string &)
{
    return false;
}

} // namespace werdana
