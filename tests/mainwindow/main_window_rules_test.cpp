/*
 * Tests the main window's rules that need no shown window: the kind of an opened file by its
 * extension, the caption and proposed file name a GroupDocument gives, the Qt form of a dialog
 * filter, copying default scheme files into the documents folder, and the window layout saved to
 * and loaded from TConfig. Tests that touch files or settings build a MainWindowEnv first, so the
 * files and the settings they write stay in that test's environment.
 */
#include "MainWindowTestSupport.h"

#include "core/TConfig.h"
#include "group/GroupDocument.h"
#include "mainwindow/models/GroupFileRules.h"
#include "mainwindow/models/MainWindowLayout.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace werdana;

// Only the lowercase extensions ".ucz" and ".sou" give their own kinds; a capitalised one, another
// extension or a backup name ending in "~" falls back to Group.
TEST(GroupFileRules, FileKindIsTakenFromTheExtensionCaseSensitively)
{
    const struct
    {
        const char *path;
        OpenedFileKind kind;
    } cases[] = {
        {"/a/klasa.wdn", OpenedFileKind::Group},
        {"/a/klasa.ucz", OpenedFileKind::Ucz},
        {"/a/klasa.sou", OpenedFileKind::Sou},
        {"/a/klasa.UCZ", OpenedFileKind::Group},
        {"/a/klasa.Sou", OpenedFileKind::Group},
        {"/a/klasa.xml", OpenedFileKind::Group},
        {"/a/klasa.wdn~", OpenedFileKind::Group},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileKindOf(QString::fromUtf8(c.path)), c.kind) << c.path;
}

TEST(GroupFileRules, CaptionFollowsTheDocument)
{
    MainWindowEnv e;
    GroupDocument doc;
    // With no group open the caption is the bare program name; after newGroup and before any save
    // it shows "(bez nazwy)".
    EXPECT_EQ(MainWindowCaption(doc), QStringLiteral("Werdana"));
    doc.newGroup("Nowa grupa");
    EXPECT_EQ(MainWindowCaption(doc), QStringLiteral("Werdana - (bez nazwy)"));
    EXPECT_EQ(ProposedGroupFileName(doc), QStringLiteral("Nowa grupa.wdn"));
    ASSERT_TRUE(doc.saveAs(e.env.file(QStringLiteral("klasa 2b.wdn"))));
    EXPECT_EQ(MainWindowCaption(doc), QStringLiteral("Werdana - klasa 2b.wdn"));

    // A group name never leads the proposed file into another folder.
    doc.group()->name = "../../etc/x";
    EXPECT_EQ(ProposedGroupFileName(doc), QStringLiteral("..-..-etc-x.wdn"));
}

TEST(GroupFileRules, DialogFiltersTakeQtForm)
{
    QString selected;
    // The index is counted from 1: entry 5 of the six joined by ";;" is "Grupy, pliki UCZ i SOU",
    // and that is what lands in selected.
    const QString filter = DialogFilter(GroupOpenFilter(), 5, &selected);
    EXPECT_EQ(filter,
        QStringLiteral("Grupy (*.wdn);;Grupy i ich kopie zapasowe (*.wdn *.wdn~);;Pliki UCZ (*.ucz);;"
                       "Pliki SOU (*.sou);;Grupy, pliki UCZ i SOU (*.wdn *.ucz *.sou);;Wszystkie pliki (*)"));
    EXPECT_EQ(selected, QStringLiteral("Grupy, pliki UCZ i SOU (*.wdn *.ucz *.sou)"));
}

TEST(GroupFileRules, DefaultSchemesAreCopiedButNeverOverwritten)
{
    MainWindowEnv e;
    const QString program = e.env.file(QStringLiteral("program"));
    const QString documents = e.env.file(QStringLiteral("dokumenty"));
    QDir().mkpath(program);
    QDir().mkpath(documents);
    const QString v2 = QStringLiteral("Kształcenie zintegrowane 1-3 wersja 2.smt");
    const QString v3 = QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt");
    for (const QString &name : {v2, v3}) {
        QFile f(program + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nowy");
    }
    QFile own(documents + QLatin1Char('/') + v2);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mój");
    own.close();

    // Two schemes sit in the program folder and v2 already exists in documents, so only v3 is
    // copied and the count is 1; the second call finds both present and copies none.
    EXPECT_EQ(InstallDefaultSchemes(program, documents), 1);
    QFile check(documents + QLatin1Char('/') + v2);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("mój"));
    EXPECT_TRUE(QFile::exists(documents + QLatin1Char('/') + v3));
    EXPECT_EQ(InstallDefaultSchemes(program, documents), 0);
}

TEST(MainWindowLayout, StoredAndReadBackByWindowState)
{
    MainWindowEnv e;
    const QRect designed(10, 20, 700, 500);
    TConfig config(WerdanaProgramKey());
    // An empty configuration gives the designed placement, the Maximized state and the fixed split
    // values the test lists.
    const MainWindowLayout fresh = LoadMainWindowLayout(config, designed);
    EXPECT_EQ(fresh.placement, designed);
    EXPECT_EQ(fresh.state, MainWindowLayout::WindowState::Maximized);
    EXPECT_EQ(fresh.podzial, 200);
    EXPECT_EQ(fresh.podzialPanelu, 101);
    EXPECT_EQ(fresh.raport[3], 277.0);

    MainWindowLayout normal = fresh;
    normal.state = MainWindowLayout::WindowState::Normal;
    normal.placement = QRect(5, 6, 800, 600);
    normal.podzial = 260;
    normal.podzialZalecen = 90;
    normal.raport = {15.5, 20, 195, 280};
    normal.kolumnaUczniow = 222;
    SaveMainWindowLayout(config, normal);
    // In the Normal state every field written is read back, so the loaded layout equals the saved
    // one field by field.
    EXPECT_EQ(LoadMainWindowLayout(config, designed), normal);

    // Maximised: the placement of the normal window stays as it was.
    MainWindowLayout maximised = normal;
    maximised.state = MainWindowLayout::WindowState::Maximized;
    // This placement is written nowhere; the one read back is still that of the normal window
    // saved before.
    maximised.placement = QRect(0, 0, 1, 1);
    SaveMainWindowLayout(config, maximised);
    MainWindowLayout read = LoadMainWindowLayout(config, designed);
    EXPECT_EQ(read.state, MainWindowLayout::WindowState::Maximized);
    EXPECT_EQ(read.placement, normal.placement);

    // Minimised: neither the state nor the placement is written.
    MainWindowLayout minimised = normal;
    minimised.state = MainWindowLayout::WindowState::Minimized;
    minimised.placement = QRect(1, 1, 2, 2);
    // The split is still written while minimised, so only the state and the placement keep their
    // earlier values.
    minimised.podzial = 300;
    SaveMainWindowLayout(config, minimised);
    read = LoadMainWindowLayout(config, designed);
    EXPECT_EQ(read.state, MainWindowLayout::WindowState::Maximized);
    EXPECT_EQ(read.placement, normal.placement);
    EXPECT_EQ(read.podzial, 300);
}
