/*
 * Holds a UCZ record's certificate values for viewing and printing. UstawRekord rebuilds one value
 * list from the record on top of the student defaults. Reads, writes and edit checks go through
 * the template field's name. Annotation fields can be edited only while the annotation flag is
 * set.
 */
#include "interchange/UczValues.h"

#include "certificate/Template.h"
#include "certificate/ValueRules.h"

namespace werdana {

void TWartoscPolaUCZ::UstawRekord(std::unique_ptr<TUczUczen> rekord)
{
    m_rekord = std::move(rekord);
    m_wartosci.clear();
    if (!m_rekord) {
        m_adnotacja = false;
        return;
    }
    m_adnotacja = m_rekord->adnotacja != 0;
    SetStudentDefaults(m_wartosci);
    // All three destinations are the same list, so no field of the record is dropped.
    RozpiszUcz(*m_rekord, &m_wartosci, &m_wartosci, &m_wartosci);
}

std::string TWartoscPolaUCZ::Wartosc(int index)
{
    const TDokPole *pole = Pole(index);
    return pole ? GetValue(m_wartosci, pole->nazwa) : std::string();
}

bool TWartoscPolaUCZ::UstawWartosc(int index, const std::string &text)
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return false;
    const std::string &name = pole->nazwa;
    const bool changed = SetValue(m_wartosci, name, text);
    const bool partnerChanged = FollowSchoolYear(m_wartosci, name, text);
    if (changed || partnerChanged)
        Zmieniono();
    return partnerChanged;
}

bool TWartoscPolaUCZ::Edytowalne(int index)
{
    const TDokPole *pole = Pole(index);
    if (pole && IsAnnotationField(pole->nazwa) && !m_adnotacja)
        return false;
    return TWartoscPola::Edytowalne(index);
}

} // namespace werdana
