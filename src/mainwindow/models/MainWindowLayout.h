#pragma once

// The main window's own layout settings, section "Okno główne" of the
// per-user store: placement, maximised state, every splitter, the summary
// report's place on the page and the first column of the statistics grid.

#include <QRect>

#include <array>

namespace werdana {

class TConfig;

struct MainWindowLayout
{
    enum class WindowState { Normal, Maximized, Minimized };

    QRect placement;                 // "Pozycja X", "Pozycja Y", "Szerokość", "Wysokość"
    WindowState state = WindowState::Maximized; // "Maksymalizacja"
    int podzial = 200;               // "Podział": width of the left panel
    int podzialPanelu = 101;         // "Podział panelu": height of the assessment list panel
    // The panes below start at FromContent: sized from what they show
    // (names, lines) until the teacher moves them; the windows report
    // FromContent again for a pane still following its content.
    static constexpr int FromContent = 0;
    int podzialOceny = FromContent;  // "Podział oceny": width of the scheme tree on the grading tab
    int podzialWymagan = FromContent; // "Podział wymagań": height of the requirements panel
    int podzialZalecen = 72;         // "Podział zaleceń"
    int podzialStat = FromContent;   // "Podział stat"
    int podzialStatInfo = FromContent; // "Podział stat info"
    std::array<double, 4> raport = {20, 20, 190, 277}; // "Raport lewo", "góra", "prawo", "dół" (mm)
    int kolumnaUczniow = FromContent; // "Kolumna uczniów"

    bool operator==(const MainWindowLayout &) const = default;
};

// Reads the section from the per-user root; missing values keep the
// designed placement and the defaults.
MainWindowLayout LoadMainWindowLayout(TConfig &config, const QRect &designedPlacement);

// Writes the section: a maximised window writes "Maksymalizacja" 1 only, a
// normal one 0 with its placement, a minimised one neither; the splitters,
// the report position and the column always. Unwritable values are ignored.
void SaveMainWindowLayout(TConfig &config, const MainWindowLayout &layout);

} // namespace werdana
