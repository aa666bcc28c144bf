#include "core/SpeedUps.h"

#include <cstdlib>
#include <string>

namespace werdana {

bool SpeedUpTurnedOff(std::string_view name)
{
    // A copy with a comma at each end, so that a name is found whole.
    static const std::string turnedOff = [] {
        const char *value = std::getenv("WERDANA_WITHOUT");
        return ',' + std::string(value ? value : "") + ',';
    }();
    return !name.empty() && turnedOff.find(',' + std::string(name) + ',') != std::string::npos;
}

} // namespace werdana
