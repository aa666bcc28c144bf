/*
 * Exercises the recent-files list: shortening of long paths, numbered menu captions, newest-first
 * order capped at four entries, refusal of files on removable or network mounts, loading from an
 * MRU letter list, and the round trip through TConfig settings. A scoped MountTable swaps the
 * mount-table source so that drive checks, including FloppyFolder, see fixed mounts.
 */
#include "FakeMounts.h"
#include "TempEnv.h"

#include "core/DriveKind.h"
#include "core/MountTable.h"
#include "core/RecentFiles.h"
#include "core/TConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

using namespace werdana;

namespace {

// Replaces the mount table with the given one while it lives.
class MountTable
{
public:
    explicit MountTable(std::vector<MountEntry> mounts)
    {
        // The lambda captures the vector by value, so the source stays valid after the argument is
        // gone. The previous source is kept for the destructor.
        m_previous = SetMountTableSource([mounts] { return mounts; });
    }
    // Restoring in the destructor confines each table to its scope, as in the per-row loop of the
    // floppy test.
    ~MountTable() { SetMountTableSource(m_previous); }

private:
    MountTableSource m_previous;
};

// Two removable media are flagged true. The cifs, nfs4 and gvfs fuse mounts are flagged false, yet
// files on them are still refused below, so the flag is not the only check.
const std::vector<MountEntry> SchoolMounts = {
    {"/", "/dev/sda1", "ext4", false},
    {"/home", "/dev/sda2", "ext4", false},
    {"/media/ala/PENDRIVE", "/dev/sdb1", "vfat", true},
    {"/media/ala/KARTA SD", "/dev/mmcblk0p1", "exfat", true},
    {"/mnt/szkola", "//serwer/dane", "cifs", false},
    {"/mnt/nfs", "serwer:/dane", "nfs4", false},
    {"/run/user/1000/gvfs", "gvfsd-fuse", "fuse.gvfsd-fuse", false},
};

// putFirst puts a path at the front, so the list is fed from its oldest end to come out in
// newestFirst order.
TRecentFiles filled(const QStringList &newestFirst, TRecentFiles::CaptionPath style = TRecentFiles::CaptionPath::Full)
{
    TRecentFiles recent(style);
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        recent.putFirst(*it);
    return recent;
}

} // namespace

TEST(RecentFiles, PathsLongerThanEightyCharactersLoseDirectoryNamesFromTheLastOne)
{
    // A 65-character directory: with "/klasa 1a.wdn" the path is 78 and stays whole. With "/Klasy"
    // added it is 84; replacing "Klasy" leaves 82, so "Rok 2024-2025" goes as well, giving 72.
    const QString dir65 = QStringLiteral("/home/nauczycielka/Dokumenty/Szkoła Podstawowa nr 5/Rok 2024-2025");
    struct Row
    {
        QString path;
        int maxLength;
        QString shown;
    } rows[] = {
        // Short paths, and exactly 80 characters, stay whole.
        {QStringLiteral("/home/ala/klasa 3a.wdn"), 80, QStringLiteral("/home/ala/klasa 3a.wdn")},
        {QStringLiteral("/") + QString(79, QLatin1Char('x')), 80, QStringLiteral("/") + QString(79, QLatin1Char('x'))},
        // The shape of the documented example, one pass at a time.
        {QStringLiteral("/Dokumenty/Szkoła/Rok 2004/Klasy/Klasa 3a.wdn"), 44,
            QStringLiteral("/Dokumenty/Szkoła/Rok 2004/.../Klasa 3a.wdn")},
        {QStringLiteral("/Dokumenty/Szkoła/Rok 2004/Klasy/Klasa 3a.wdn"), 40,
            QStringLiteral("/Dokumenty/Szkoła/.../.../Klasa 3a.wdn")},
        {QStringLiteral("/Dokumenty/Szkoła/Rok 2004/Klasy/Klasa 3a.wdn"), 35,
            QStringLiteral("/Dokumenty/.../.../.../Klasa 3a.wdn")},
        // Every directory gone and still too long: it stops there.
        {QStringLiteral("/Dokumenty/Szkoła/Rok 2004/Klasy/Klasa 3a.wdn"), 5,
            QStringLiteral("/.../.../.../.../Klasa 3a.wdn")},
        {dir65 + QStringLiteral("/klasa 1a.wdn"), 80, dir65 + QStringLiteral("/klasa 1a.wdn")},
        {dir65 + QStringLiteral("/Klasy/klasa 1a.wdn"), 80,
            QStringLiteral("/home/nauczycielka/Dokumenty/Szkoła Podstawowa nr 5/.../.../klasa 1a.wdn")},
        // A bare name has no directory to give up.
        {QString(90, QLatin1Char('k')) + QStringLiteral(".wdn"), 80, QString(90, QLatin1Char('k')) + QStringLiteral(".wdn")},
    };
    // Directory names become "..." one at a time, last first, until the path fits. For example,
    // the 45-character path at 44 loses only "Klasy" (5 letters to 3) and comes to 43. At 40 "Rok
    // 2004" goes too (38), and at 35 "Szkoła" follows (35, which fits).
    for (const Row &row : rows)
        EXPECT_EQ(ShortenedPath(row.path, row.maxLength), row.shown) << row.path.toStdString() << " " << row.maxLength;
}

TEST(RecentFiles, CaptionsNumberThePlacesAndShowTheFullOrShortenedPath)
{
    const QString longPath = QStringLiteral("/home/nauczycielka/Dokumenty/Szkoła Podstawowa nr 5/Rok 2024-2025/"
                                            "klasa 1a & 1b.wdn");
    const TRecentFiles editor = filled({QStringLiteral("/a.smt"), longPath});
    EXPECT_EQ(editor.caption(0), QStringLiteral("&1 /a.smt"));
    // Places are numbered from &1. An ampersand in the path is doubled so the menu shows it
    // literally instead of taking it as a mnemonic. A place past the end gives an empty caption.
    EXPECT_EQ(editor.caption(1), QStringLiteral("&2 ") + QString(longPath).replace("&", "&&"));
    EXPECT_EQ(editor.caption(2), QString());

    const TRecentFiles main = filled({longPath}, TRecentFiles::CaptionPath::Shortened);
    // The 83-character path loses only its last directory, which brings it to 73.
    EXPECT_EQ(main.caption(0),
        QStringLiteral("&1 /home/nauczycielka/Dokumenty/Szkoła Podstawowa nr 5/.../klasa 1a && 1b.wdn"));
}

TEST(RecentFiles, AnOpenedFileGoesFirstAndTheOthersMoveDown)
{
    struct Row
    {
        QStringList before;
        QString opened;
        QStringList after;
    } rows[] = {
        {{}, "/a.wdn", {"/a.wdn"}},
        {{"/a.wdn", "/b.wdn"}, "/c.wdn", {"/c.wdn", "/a.wdn", "/b.wdn"}},
        // Already listed: it moves up, nothing is duplicated or dropped.
        {{"/a.wdn", "/b.wdn", "/c.wdn", "/d.wdn"}, "/c.wdn", {"/c.wdn", "/a.wdn", "/b.wdn", "/d.wdn"}},
        {{"/a.wdn", "/b.wdn", "/c.wdn", "/d.wdn"}, "/a.wdn", {"/a.wdn", "/b.wdn", "/c.wdn", "/d.wdn"}},
        // A fifth file drops the fourth.
        {{"/a.wdn", "/b.wdn", "/c.wdn", "/d.wdn"}, "/e.wdn", {"/e.wdn", "/a.wdn", "/b.wdn", "/c.wdn"}},
        // Paths are compared exactly: another letter case is another file.
        {{"/a.wdn", "/Klasa.wdn"}, "/klasa.wdn", {"/klasa.wdn", "/a.wdn", "/Klasa.wdn"}},
    };
    for (const Row &row : rows) {
        TRecentFiles recent = filled(row.before);
        recent.putFirst(row.opened);
        EXPECT_EQ(recent.entries(), row.after) << row.opened.toStdString();
    }

    // Entries are stored under letters a, b, c in list order, and MRUList names the letters newest
    // first, so three entries give "abc".
    const TRecentFiles::Stored stored = filled({"/e.wdn", "/b.wdn", "/d.wdn"}).stored();
    EXPECT_EQ(stored.mruList, QStringLiteral("abc"));
    EXPECT_EQ(stored.values, (QList<QPair<QString, QString>>{{"a", "/e.wdn"}, {"b", "/b.wdn"}, {"c", "/d.wdn"}}));
}

TEST(RecentFiles, FilesOnRemovableOrNetworkDrivesAreNeverAdded)
{
    const MountTable mounts(SchoolMounts);
    struct Row
    {
        QString path;
        bool added;
    } rows[] = {
        {"/home/ala/klasa 3a.wdn", true},
        {"/srv/klasa.wdn", true},
        {"/media/ala/PENDRIVE/klasa 3a.wdn", false},
        {"/media/ala/KARTA SD/a/b.wdn", false},
        {"/mnt/szkola/klasy/klasa.wdn", false},
        {"/mnt/nfs/klasa.wdn", false},
        {"/run/user/1000/gvfs/smb-share:server=s,share=d/klasa.wdn", false},
        {"/mnt/szkolax/klasa.wdn", true}, // only a name alike
    };
    for (const Row &row : rows) {
        TRecentFiles recent = filled({"/home/ala/inna.wdn"});
        // add reports whether the path was taken. A refused path leaves the single earlier entry
        // alone. The last row shows that mount points match whole path components, not string
        // prefixes.
        EXPECT_EQ(recent.add(row.path), row.added) << row.path.toStdString();
        EXPECT_EQ(recent.entries().first() == row.path, row.added) << row.path.toStdString();
        EXPECT_EQ(recent.count(), row.added ? 2 : 1);
    }
}

TEST(RecentFiles, LoadingTakesTheFirstFourLettersWhoseFilesExist)
{
    const QMap<QString, QString> values = {
        {"a", "/one.wdn"}, {"b", "/gone.wdn"}, {"c", "/two.wdn"}, {"d", "/one.wdn"}, {"e", "/three.wdn"}};
    const auto valueOf = [&](const QString &letter) { return values.value(letter); };
    const auto exists = [](const QString &path) { return path != QLatin1String("/gone.wdn"); };
    struct Row
    {
        QString mruList;
        QStringList entries;
    } rows[] = {
        {"", {}},
        {"ca", {"/two.wdn", "/one.wdn"}},
        // b is gone, x is no letter of ours; e and a come after the fourth.
        {"cbxdea", {"/two.wdn", "/one.wdn"}},
        // d repeats a's path.
        {"adc", {"/one.wdn", "/two.wdn"}},
        {"dcba", {"/one.wdn", "/two.wdn"}},
        // Only the first four characters count.
        {"bbbbc", {}},
        {"ABCD", {}},
    };
    // load replaces the earlier content and reads only MRUList's first four characters. It skips
    // letters with no value, files that do not exist and paths already taken. "cbxd" gives two and
    // one; "bbbb" gives nothing; upper-case letters have no values.
    for (const Row &row : rows) {
        TRecentFiles recent = filled({"/stale.wdn"});
        recent.load(row.mruList, valueOf, exists);
        EXPECT_EQ(recent.entries(), row.entries) << row.mruList.toStdString();
    }
}

TEST(RecentFiles, TheListSurvivesTheStoreAndMissingFilesAreNotLoaded)
{
    TempEnv env;
    const QString kept = env.file(QStringLiteral("klasa 1a.wdn"));
    const QString deleted = env.file(QStringLiteral("klasa 2b.wdn"));
    for (const QString &path : {kept, deleted}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        TConfig config(WerdanaProgramKey());
        // The saved list holds the deleted file as a, the kept file as b, and the folder itself as
        // c.
        SaveRecentFiles(config, filled({deleted, kept, env.path()}));
    }
    QFile::remove(deleted);

    TConfig config(WerdanaProgramKey());
    TRecentFiles back(TRecentFiles::CaptionPath::Shortened);
    // RecentFileExists rejects both the deleted file and the folder, leaving only the kept file.
    LoadRecentFiles(config, back, RecentFileExists);
    // The deleted file and the folder are not offered.
    EXPECT_EQ(back.entries(), QStringList{kept});
    EXPECT_EQ(config.root(), SettingsRoot::User);
    EXPECT_EQ(config.sectionName(), QStringLiteral("Ostatnio otwierane"));
    // Loading leaves the stored values as they were: MRUList is still "abc", and b still holds the
    // kept file.
    EXPECT_EQ(config.ReadString(QStringLiteral("MRUList"), QString()), QStringLiteral("abc"));
    EXPECT_EQ(config.ReadString(QStringLiteral("b"), QString()), kept);

    // The machine-wide root holds no list.
    config.UseMachine();
    config.OpenSection(QStringLiteral("Ostatnio otwierane"));
    // The "-" default comes back, so no MRUList exists under the machine-wide root.
    EXPECT_EQ(config.ReadString(QStringLiteral("MRUList"), QStringLiteral("-")), QStringLiteral("-"));
}

TEST(DriveKind, TheFloppyIsTheFirstMountedRemovableMedium)
{
    TempEnv env;
    const QString stick = QDir(env.path()).canonicalPath() + QStringLiteral("/PENDRIVE");
    const QString card = QDir(env.path()).canonicalPath() + QStringLiteral("/KARTA SD");
    ASSERT_TRUE(QDir().mkpath(stick) && QDir().mkpath(card));
    struct Row
    {
        std::vector<MountEntry> mounts;
        QString floppy;
    } rows[] = {
        {SchoolMounts, QString()}, // its removable mount points are no folders here
        {{{"/", "/dev/sda1", "ext4", false}, {"/mnt/nfs", "serwer:/d", "nfs", false}}, QString()},
        {{{"/", "/dev/sda1", "ext4", false}, {stick, "/dev/sdb1", "vfat", true}, {card, "/dev/mmcblk0p1", "exfat", true}},
            stick + QLatin1Char('/')},
        {{{card + QLatin1Char('/'), "/dev/mmcblk0p1", "exfat", true}, {stick, "/dev/sdb1", "vfat", true}},
            card + QLatin1Char('/')},
        {{{"/media/ala/gone", "/dev/sdc1", "vfat", true}, {stick, "/dev/sdb1", "vfat", true}}, stick + QLatin1Char('/')},
    };
    for (const Row &row : rows) {
        const MountTable mounts(row.mounts);
        // The floppy is the first removable mount whose folder exists, returned with one trailing
        // slash. The SchoolMounts folders do not exist here, so the result is empty; a missing
        // first mount is passed over, and a mount point that already ends in '/' gets no second
        // slash.
        EXPECT_EQ(FloppyFolder(), row.floppy);
    }
    const FakeMounts fake(env.path(), true);
    // With FakeMounts in place, the floppy is the temporary folder itself, in canonical form with
    // a trailing slash.
    EXPECT_EQ(FloppyFolder(), QDir(env.path()).canonicalPath() + QLatin1Char('/'));
}
