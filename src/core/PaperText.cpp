#include "core/PaperText.h"

namespace werdana {

QFont PaperTextFont(QFont font)
{
    // Setting the strategy marks it as the font's own: a painter no longer
    // takes it from the application's font.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    return font;
}

} // namespace werdana
