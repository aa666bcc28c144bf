/*
 * Reads and writes the editor's TEditorSettings through TConfig in the per-user root, under
 * "Konfiguracja" and "Okno główne". The recent files are handed to LoadRecentFiles and
 * SaveRecentFiles. Loading falls back to the designed placement and split for missing or too-small
 * values, and to the documents folder for an empty last folder. Saving writes the placement only
 * for a normal window. ClampSplit bounds the splitter by the client width.
 */
#include "EditorSettings.h"

#include "core/Support.h"
#include "core/TConfig.h"

#include <algorithm>

namespace werdana {

namespace {

const QString Konfiguracja = QStringLiteral("Konfiguracja");
const QString OstatniKatalog = QStringLiteral("Ostatni katalog");
const QString OknoGlowne = QStringLiteral("Okno główne");

} // namespace

TEditorSettings LoadEditorSettings(TConfig &config, const QRect &designedPlacement, int designedSplit,
    const std::function<bool(const QString &)> &fileExists)
{
    TEditorSettings s;
    config.UseUser();

    config.OpenSection(Konfiguracja);
    s.lastFolder = config.ReadString(OstatniKatalog, QString());
    // An empty stored folder falls back to the documents folder; the trailing '/' is added only
    // when that folder is known.
    if (s.lastFolder.isEmpty()) {
        s.lastFolder = SpecialFolder(SpecialFolderId::Documents);
        if (!s.lastFolder.isEmpty())
            s.lastFolder += QLatin1Char('/');
    }

    config.OpenSection(OknoGlowne);
    s.placement = QRect(config.ReadInteger(QStringLiteral("Pozycja X"), designedPlacement.x()),
        config.ReadInteger(QStringLiteral("Pozycja Y"), designedPlacement.y()),
        config.ReadInteger(QStringLiteral("Szerokość"), designedPlacement.width()),
        config.ReadInteger(QStringLiteral("Wysokość"), designedPlacement.height()));
    // A stored size under 200 by 150 is replaced by the designed size, but the stored position
    // stays: 120×400 at (10,20) becomes the designed size at (10,20).
    if (s.placement.width() < 200 || s.placement.height() < 150)
        s.placement.setSize(designedPlacement.size());
    // Any nonzero value, and a missing one (default 1), gives Maximized.
    s.windowState = config.ReadInteger(QStringLiteral("Maksymalizacja"), 1) != 0
        ? TEditorSettings::WindowState::Maximized
        : TEditorSettings::WindowState::Normal;
    s.split = config.ReadInteger(QStringLiteral("Podział"), designedSplit);

    LoadRecentFiles(config, s.recentFiles, fileExists);
    return s;
}

void SaveEditorSettings(TConfig &config, const TEditorSettings &s)
{
    config.UseUser();

    config.OpenSection(OknoGlowne);
    // A Minimized state writes neither the flag nor the placement, so the values already stored
    // stay as they were.
    if (s.windowState == TEditorSettings::WindowState::Maximized) {
        config.WriteInteger(QStringLiteral("Maksymalizacja"), 1);
    } else if (s.windowState == TEditorSettings::WindowState::Normal) {
        config.WriteInteger(QStringLiteral("Maksymalizacja"), 0);
        config.WriteInteger(QStringLiteral("Pozycja X"), s.placement.x());
        config.WriteInteger(QStringLiteral("Pozycja Y"), s.placement.y());
        config.WriteInteger(QStringLiteral("Szerokość"), s.placement.width());
        config.WriteInteger(QStringLiteral("Wysokość"), s.placement.height());
    }
    config.WriteInteger(QStringLiteral("Podział"), s.split);

    SaveRecentFiles(config, s.recentFiles);

    config.OpenSection(Konfiguracja);
    config.WriteString(OstatniKatalog, s.lastFolder);
    config.Close();
}

int ClampSplit(int split, int clientWidth)
{
    // The max is applied last, so on a client narrower than 100 the lower bound wins: split 300 at
    // width 80 gives min(300, 30) = 30, then max(50, 30) = 50.
    return std::max(50, std::min(split, clientWidth - 50));
}

} // namespace werdana
