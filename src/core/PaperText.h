#pragma once

// The programs draw their windows' own text without OpenType shaping (see
// UseUnshapedInterfaceText). Text on paper (certificates, reports, their
// page images and PDF files, and the certificate page on the screen) keeps
// the font's kerning and ligatures, so that it prints as it was measured.

#include <QFont>

namespace werdana {

// The font with shaping asked for explicitly, whatever the application's
// font says.
QFont PaperTextFont(QFont font);

} // namespace werdana
