#include "interchange/UczValues.h"

#include "certificate/Template.h"

#include <charconv>
#include <optional>

namespace werdana {

namespace {

// A whole number written in decimal: an optional sign and digits only.
std::optional<std::int64_t> wholeNumber(const std::string &text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool isAnnotation(const std::string &name)
{
    return name == "adnotacja_1" || name == "adnotacja_2";
}

} // namespace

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
    bool changed = SetValue(m_wartosci, name, text);

    // The two halves of the school year follow each other.
    const char *partner = nullptr;
    int step = 0;
    if (name == "rokuszkolnym") {
        partner = "rokuszkolnym2";
        step = 1;
    } else if (name == "rokuszkolnym2") {
        partner = "rokuszkolnym";
        step = -1;
    }
    bool partnerChanged = false;
    if (partner) {
        const std::optional<std::int64_t> value = wholeNumber(text);
        const std::string current = GetValue(m_wartosci, partner);
        if (value && (current.empty() || wholeNumber(current)))
            partnerChanged = SetValue(m_wartosci, partner, std::to_string(*value + step));
    }
    if (changed || partnerChanged)
        Zmieniono();
    return partnerChanged;
}

bool TWartoscPolaUCZ::Edytowalne(int index)
{
    const TDokPole *pole = Pole(index);
    if (pole && isAnnotation(pole->nazwa) && !m_adnotacja)
        return false;
    return TWartoscPola::Edytowalne(index);
}

} // namespace werdana
