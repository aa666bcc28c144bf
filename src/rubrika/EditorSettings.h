#pragma once

// The editor's own settings, read at start and written at exit, all in the
// per-user root of the editor's key: "Konfiguracja" (the last folder),
// "Okno główne" (window placement and the splitter) and "Ostatnio otwierane"
// (the recent files).

#include "core/RecentFiles.h"

#include <QRect>
#include <QString>

#include <functional>

namespace werdana {

class TConfig;

struct TEditorSettings
{
    enum class WindowState { Normal, Maximized, Minimized };

    QString lastFolder;       // "Ostatni katalog", with a trailing '/'
    QRect placement;          // "Pozycja X", "Pozycja Y", "Szerokość", "Wysokość"
    WindowState windowState = WindowState::Maximized; // "Maksymalizacja"
    int split = 0;            // "Podział": width of the left panel
    TRecentFiles recentFiles; // "MRUList" and "a" to "d"
};

// Reads the settings; missing values give the designed placement and split,
// an empty last folder the user's documents folder. Recent files are kept
// only when they exist.
TEditorSettings LoadEditorSettings(TConfig &config, const QRect &designedPlacement, int designedSplit,
    const std::function<bool(const QString &)> &fileExists);

// Writes the settings: a maximized window writes only "Maksymalizacja" 1, a
// normal one 0 and its placement, any window "Podział"; then the recent
// files and the last folder. Unwritable settings are ignored.
void SaveEditorSettings(TConfig &config, const TEditorSettings &settings);

// The left panel is kept between 50 pixels and the client width less 50.
int ClampSplit(int split, int clientWidth);

} // namespace werdana
