/*
 * Tests how SetAsideOldFile renames an existing file to a backup beside it, named from the file's
 * modification time, and how the mount table decides whether a path lies on a removable drive.
 * Each fixture test builds a FakeMounts over part of its TempEnv before calling SetAsideOldFile,
 * and the last fixture test shows that its flag decides what IsOnRemovableDrive reports.
 * WriteTestFile sets a fixed modification time, so every expected backup name can be spelled out.
 * The final test parses a mountinfo text against a fake sysfs tree and looks paths up in the
 * result.
 */
#include "core/MountTable.h"
#include "core/Support.h"

#include "FakeMounts.h"
#include "TempEnv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace werdana;

namespace {

// Each test gets a fresh temporary environment and the same modification time for the files it
// writes.
class SupportBackup : public ::testing::Test
{
protected:
    TempEnv env;
    // In backup names this becomes 2006_06_20_14_03_09: year, month, day, hour, minute and second,
    // each zero-padded and joined by underscores.
    const QDateTime stamp {QDate(2006, 6, 20), QTime(14, 3, 9)};
};

} // namespace

TEST_F(SupportBackup, RenamesAsideWithTheModificationTime)
{
    FakeMounts mounts(env.path(), false);
    WriteTestFile(env.file("3a.wdn"), "grupa", stamp);
    // The stamp goes between the part before the last dot and the extension, and a tilde follows
    // the extension: 3a.wdn becomes '3a 2006_06_20_14_03_09.wdn~'. The return value is the new
    // full path.
    EXPECT_EQ(SetAsideOldFile(env.file("3a.wdn")), env.file("3a 2006_06_20_14_03_09.wdn~"));
    // Only the backup is left, so the file was moved rather than copied.
    EXPECT_EQ(FilesIn(env.path()), QStringList {"3a 2006_06_20_14_03_09.wdn~"});
    QFile backup(env.file("3a 2006_06_20_14_03_09.wdn~"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "grupa");
}

TEST_F(SupportBackup, SplitsAtTheLastDotOfThePath)
{
    FakeMounts mounts(env.path(), false);
    const QDateTime late {QDate(2010, 12, 31), QTime(23, 59, 58)};
    struct Case
    {
        QString name;
        QString backup; // empty: the file stays where it is
    };
    // The split is at the last dot, so 'klasa.1b.smt' keeps 'klasa.1b' as its stem. A name with no
    // dot gets no backup, and neither does one whose only dot is its last character.
    const Case cases[] = {
        {"klasa.1b.smt", "klasa.1b 2010_12_31_23_59_58.smt~"},
        {"a.b", "a 2010_12_31_23_59_58.b~"},
        {"bez_kropki", ""},
        {"kropka.", ""}, // the final character does not count
    };
    for (const Case &c : cases) {
        // &c - cases is the index of the case, giving folders k0 to k3, so FilesIn sees only that
        // case's file.
        const QString folder = env.file("k" + QString::number(&c - cases));
        QDir().mkpath(folder);
        WriteTestFile(folder + "/" + c.name, "x", late);
        // An empty expected backup means SetAsideOldFile must return an empty QString and leave
        // the file under its own name.
        EXPECT_EQ(SetAsideOldFile(folder + "/" + c.name), c.backup.isEmpty() ? QString() : folder + "/" + c.backup);
        EXPECT_EQ(FilesIn(folder), QStringList {c.backup.isEmpty() ? c.name : c.backup}) << c.name.toStdString();
    }
}

TEST_F(SupportBackup, NoBackupWhenTheNameCannotGetOne)
{
    FakeMounts mounts(env.path(), false);
    // The last '.' lies in the folder name: the backup would land in a folder
    // that does not exist.
    QDir().mkpath(env.file("kat.d"));
    WriteTestFile(env.file("kat.d/plik"), "x", stamp);
    // The return value is not checked here. The test checks only that the file stays and that
    // nothing appears at the top level.
    SetAsideOldFile(env.file("kat.d/plik"));
    EXPECT_EQ(FilesIn(env.file("kat.d")), QStringList {"plik"});
    EXPECT_EQ(FilesIn(env.path()), QStringList {});
}

TEST_F(SupportBackup, MissingFileAndFolderAreLeftAlone)
{
    FakeMounts mounts(env.path(), false);
    // A path that does not exist creates nothing.
    SetAsideOldFile(env.file("brak.wdn"));
    QDir().mkpath(env.file("folder.wdn"));
    // A folder whose name looks like a file is not renamed; the next line checks that no file was
    // created and the line after that the folder still exists.
    SetAsideOldFile(env.file("folder.wdn"));
    EXPECT_EQ(FilesIn(env.path()), QStringList {});
    EXPECT_TRUE(QDir(env.file("folder.wdn")).exists());
}

TEST_F(SupportBackup, FailedRenameKeepsTheFile)
{
    FakeMounts mounts(env.path(), false);
    WriteTestFile(env.file("3a.wdn"), "nowy", stamp);
    // A backup of that second exists already.
    WriteTestFile(env.file("3a 2006_06_20_14_03_09.wdn~"), "stary");
    // The backup name is taken, so the rename fails. SetAsideOldFile then returns an empty string,
    // and the next lines show that neither file's content changed.
    EXPECT_EQ(SetAsideOldFile(env.file("3a.wdn")), QString());
    QFile original(env.file("3a.wdn"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "nowy");
    QFile backup(env.file("3a 2006_06_20_14_03_09.wdn~"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "stary");
}

TEST_F(SupportBackup, NothingHappensOnARemovableDrive)
{
    QDir().mkpath(env.file("pendrive"));
    WriteTestFile(env.file("pendrive/3a.wdn"), "grupa", stamp);
    WriteTestFile(env.file("3a.wdn"), "grupa", stamp);
    // Only the pendrive folder is marked removable, so 3a.wdn at the top level stays on a fixed
    // drive.
    FakeMounts mounts(env.file("pendrive"), true);

    EXPECT_TRUE(IsOnRemovableDrive(env.file("pendrive/3a.wdn")));
    // The answer depends on the path alone: a file that does not exist yet on the drive still
    // counts as removable.
    EXPECT_TRUE(IsOnRemovableDrive(env.file("pendrive/nowy.wdn")));
    EXPECT_FALSE(IsOnRemovableDrive(env.file("3a.wdn")));
    // On the removable drive no backup is made and an empty string comes back. The top-level copy
    // with the same name and time is set aside as usual.
    EXPECT_EQ(SetAsideOldFile(env.file("pendrive/3a.wdn")), QString());
    SetAsideOldFile(env.file("3a.wdn"));
    EXPECT_EQ(FilesIn(env.file("pendrive")), QStringList {"3a.wdn"});
    EXPECT_EQ(FilesIn(env.path()), QStringList {"3a 2006_06_20_14_03_09.wdn~"});
}

TEST(MountTable, ParsesMountInfoAndAsksSysfsForRemovableDisks)
{
    TempEnv env;
    // A fake sysfs: sdb is removable (with partition sdb1), sda is not.
    const QString sys = env.file("sys");
    // Each row gives the major:minor number, the node path under devices, the whole disk and its
    // removable flag. /dev/block/<major:minor> links to the node. A partition node sits inside its
    // disk's folder, so sdb1 can only learn that it is removable from the flag of sdb.
    const struct
    {
        const char *device;
        const char *node;
        const char *disk;
        const char *removable;
    } disks[] = {{"8:17", "sdb/sdb1", "sdb", "1"}, {"8:1", "sda/sda1", "sda", "0"}, {"8:32", "sdc", "sdc", "1"}};
    QDir().mkpath(sys + "/dev/block");
    for (const auto &d : disks) {
        const QString node = sys + "/devices/pci0/block/" + d.node;
        QDir().mkpath(node);
        // Only partitions get a 'partition' file; sdc is a whole disk mounted without one.
        if (QString(d.node) != d.disk)
            WriteTestFile(node + "/partition", "1\n");
        WriteTestFile(sys + "/devices/pci0/block/" + d.disk + "/removable", QByteArray(d.removable) + "\n");
        ASSERT_TRUE(QFile::link(node, sys + "/dev/block/" + d.device));
    }

    // Spaces in mount points are escaped as \040. The optional fields before '-' number zero, one
    // and two in these lines. The last two lines have no usable fields or a non-numeric minor
    // number, so four entries remain.
    const QByteArray mountinfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "30 22 0:25 / /tmp rw,nosuid shared:5 - tmpfs tmpfs rw\n"
        "41 22 8:17 / /media/jan/USB\\040STICK rw,nosuid shared:9 master:2 - vfat /dev/sdb1 rw\n"
        "42 22 8:32 / /media/cd rw - iso9660 /dev/sdc ro\n"
        "garbage line\n"
        "43 22 8:x / /broken rw - ext4 /dev/sdz rw\n";
    // The callback receives each mount's major and minor numbers, so the test points
    // IsRemovableBlockDevice at the fake sysfs instead of the real one.
    const std::vector<MountEntry> mounts = ParseMountInfo(
        mountinfo, [&](unsigned major, unsigned minor) { return IsRemovableBlockDevice(major, minor, sys); });

    ASSERT_EQ(mounts.size(), 4u);
    // Index 2 is the third valid line, with \040 turned back into a space.
    EXPECT_EQ(mounts[2].mountPoint, "/media/jan/USB STICK");
    EXPECT_EQ(mounts[2].source, "/dev/sdb1");
    EXPECT_EQ(mounts[2].fsType, "vfat");

    // The match must end at a path component: 'USB STICKER' starts with the text 'USB STICK' but
    // belongs to the root mount, as the second row expects.
    const std::pair<const char *, const char *> where[] = {
        {"/media/jan/USB STICK/3a.wdn", "/media/jan/USB STICK"},
        {"/media/jan/USB STICKER/3a.wdn", "/"},
        {"/media/cd/a.smt", "/media/cd"},
        {"/tmp/x", "/tmp"},
        {"/home/jan/3a.wdn", "/"},
    };
    for (const auto &[path, mountPoint] : where) {
        const MountEntry *mount = MountOf(mounts, path);
        ASSERT_NE(mount, nullptr) << path;
        EXPECT_EQ(mount->mountPoint, mountPoint) << path;
    }
    EXPECT_TRUE(MountOf(mounts, "/media/jan/USB STICK/3a.wdn")->removable);
    // sdc has no partition and carries the removable flag itself.
    EXPECT_TRUE(MountOf(mounts, "/media/cd/a.smt")->removable);
    EXPECT_FALSE(MountOf(mounts, "/home/jan/3a.wdn")->removable);
    // 0:25 has no entry in the fake sysfs, and the tmpfs mount counts as not removable.
    EXPECT_FALSE(MountOf(mounts, "/tmp/x")->removable);
}
