/*
 * Checks how editor settings travel through TConfig. LoadEditorSettings falls back to a designed
 * rectangle, a maximized window, the given split and a folder under the temporary environment when
 * nothing is stored. SaveEditorSettings writes what a later load reads back. The recent-files list
 * loses every path that the existence callback denies. ClampSplit is tested on its own.
 */
#include "RubrikaTestSupport.h"
#include "TempEnv.h"

#include "core/TConfig.h"
#include "rubrika/EditorSettings.h"

#include <gtest/gtest.h>

using namespace werdana;

namespace {

const QRect Designed(80, 60, 1000, 680);

// Passes the designed rectangle and a default split of 380, and answers file existence from the
// given list instead of the disk, so the test decides which recent files survive pruning.
TEditorSettings load(TConfig &config, const QStringList &existing = {})
{
    return LoadEditorSettings(config, Designed, 380, [&](const QString &p) { return existing.contains(p); });
}

} // namespace

TEST(EditorSettings, MissingValuesGiveTheDesignedPlacementAndTheDocumentsFolder)
{
    TempEnv env;
    TConfig config(SchemeEditorProgramKey());
    const TEditorSettings s = load(config);
    EXPECT_EQ(s.placement, Designed);
    EXPECT_EQ(s.windowState, TEditorSettings::WindowState::Maximized);
    EXPECT_EQ(s.split, 380);
    EXPECT_TRUE(s.lastFolder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(s.lastFolder.startsWith(env.path())) << s.lastFolder.toStdString();
    EXPECT_TRUE(s.recentFiles.entries().isEmpty());
}

TEST(EditorSettings, ANormalWindowKeepsItsPlacementAMaximizedOneOnlyTheFlag)
{
    TempEnv env;
    TConfig config(SchemeEditorProgramKey());
    TEditorSettings s;
    s.lastFolder = QStringLiteral("/szkoła/schematy/");
    s.windowState = TEditorSettings::WindowState::Normal;
    s.placement = QRect(10, 20, 900, 700);
    s.split = 250;
    s.recentFiles.putFirst(QStringLiteral("/b.smt"));
    s.recentFiles.putFirst(QStringLiteral("/a.smt"));
    SaveEditorSettings(config, s);

    TEditorSettings back = load(config, {"/a.smt", "/b.smt"});
    EXPECT_EQ(back.lastFolder, s.lastFolder);
    EXPECT_EQ(back.windowState, TEditorSettings::WindowState::Normal);
    EXPECT_EQ(back.placement, s.placement);
    EXPECT_EQ(back.split, 250);
    EXPECT_EQ(back.recentFiles.entries(), (QStringList{"/a.smt", "/b.smt"}));

    // Maximized: the placement of the normal window stays as it was.
    back.windowState = TEditorSettings::WindowState::Maximized;
    // Because the state is Maximized, this full-screen rectangle is not stored: the reload below
    // still gets the earlier 900x700 placement, while the split of 300 is kept.
    back.placement = QRect(0, 0, 1920, 1080);
    back.split = 300;
    SaveEditorSettings(config, back);
    // Only /a.smt is reported as existing, so /b.smt is dropped from the loaded list.
    const TEditorSettings again = load(config, {"/a.smt"});
    EXPECT_EQ(again.windowState, TEditorSettings::WindowState::Maximized);
    EXPECT_EQ(again.placement, s.placement);
    EXPECT_EQ(again.split, 300);
    EXPECT_EQ(again.recentFiles.entries(), QStringList{"/a.smt"}) << "files that are gone are dropped";

    // Reads the raw stored values in the user scope. Two entries give the order string "ab", and
    // key "a" holds the newest path.
    config.UseUser();
    config.OpenSection(QStringLiteral("Ostatnio otwierane"));
    EXPECT_EQ(config.ReadString(QStringLiteral("MRUList"), QString()), QStringLiteral("ab"));
    EXPECT_EQ(config.ReadString(QStringLiteral("a"), QString()), QStringLiteral("/a.smt"));
}

TEST(EditorSettings, TheSplitStaysFiftyPixelsFromEitherEdge)
{
    // Fifty pixels from each edge of 800: 10 rises to 50, 300 is kept, and 790 falls to 800 - 50 =
    // 750.
    EXPECT_EQ(ClampSplit(10, 800), 50);
    EXPECT_EQ(ClampSplit(300, 800), 300);
    EXPECT_EQ(ClampSplit(790, 800), 750);
}
