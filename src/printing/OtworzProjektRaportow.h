#pragma once

#include <QString>

namespace werdana {

class TRvProject;

// Opens a report project that ships beside the program: the project's file
// name is put after the folder (the program's folder when none is given).
// On failure the user is told "Nie można otworzyć wzoru szablonów druków.
// Zainstaluj program ponownie." (caption "Błąd otwarcia pliku"), the detail
// goes to the log, the project stays closed and false comes back.
bool OtworzProjektRaportow(TRvProject &project, const QString &folder = QString());

inline constexpr char ProjectOpenFailureCaption[] = "Błąd otwarcia pliku";
inline constexpr char ProjectOpenFailureText[] = "Nie można otworzyć wzoru szablonów druków. Zainstaluj program ponownie.";

} // namespace werdana
