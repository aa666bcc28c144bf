#include "SpellCheckedFields.h"

#include <string_view>

namespace werdana {

namespace {

constexpr std::string_view NotChecked[] = {
    // the student: name, birth date and place, numbers
    "nazwisko", "ur_dnia", "ur_rok", "we_ur", "w", "woj", "numer",
    // endings chosen by the student's sex
    "urodzon", "uczeszczal", "realizowal", "otrzymal", "ukonczyl", "promocje",
    // the school: its number, patron, town and voivodeship
    "sp_nr", "im_1", "im_2", "we_szkola", "szkola_w", "szkola_woj",
    // the place and date of issue, years
    "miejscowosc", "we", "rokuszkolnym", "rokuszkolnym2", "uchwala_rady_dnia", "uchwala_rady_rok", "dnia", "dnia_rok",
};

} // namespace

bool IsSpellCheckedField(const std::string &name)
{
    for (std::string_view notChecked : NotChecked)
        if (name == notChecked)
            return false;
    return true;
}

} // namespace werdana
