/*
 * Builds the two about-box presets from the struct's defaults: the main program adds only a
 * picture path, and the scheme editor adds two lines above the name.
 */
#include "AboutTexts.h"

#include "core/Support.h"

namespace werdana {

AboutTexts AboutTexts::mainProgram()
{
    AboutTexts texts;
    texts.picturePath = ProgramDataFolder() + QStringLiteral("about_%1.bmp").arg(WERDANA_VERSION_MAJOR);
    return texts;
}

AboutTexts AboutTexts::schemeEditor()
{
    AboutTexts texts;
    texts.program = QStringLiteral("Edytor schematów oceniania");
    texts.suite = QStringLiteral("składnik pakietu");
    return texts;
}

} // namespace werdana
