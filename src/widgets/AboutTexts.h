#pragma once

#include <QString>

namespace werdana {

// What the about box of a program says, and its picture.
struct AboutTexts
{
    QString program; // a line above the name, bold (empty: none)
    QString suite;   // a line between it and the name (empty: none)
    QString name = QStringLiteral("WERDANA");
    QString subtitle = QStringLiteral("dla nauczania zintegrowanego w szkole podstawowej");
    // The background picture; the box keeps its designed look when it cannot
    // be loaded or the path is empty.
    QString picturePath;

    // The main program: its name and subtitle on "about_<major version>.bmp"
    // beside the program.
    static AboutTexts mainProgram();
    // The scheme editor: "Edytor schematów oceniania", "składnik pakietu",
    // then the package's name and subtitle, without a picture.
    static AboutTexts schemeEditor();
};

} // namespace werdana
