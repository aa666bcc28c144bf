#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Support.h"

#include "FakeMounts.h"
#include "SaveFaults.h"
#include "TempEnv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

using namespace werdana;

namespace {

// Bytes that differ at every offset a little, so a swapped or cut piece shows.
std::string pattern(std::size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char(seed + char(i * 7 + i / 251));
    return bytes;
}

void writeOld(const QString &path, const std::string &bytes, const QDateTime &modified)
{
    WriteWholeFile(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

const QDateTime Stamp {QDate(2006, 6, 20), QTime(14, 3, 9)};

} // namespace

TEST(SaveFileWithBackup, ReplacesTheFileAndKeepsThePreviousVersionBesideIt)
{
    TempEnv env;
    FakeMounts mounts(env.path(), false);
    const std::string oldBytes = pattern(5000, 'a');
    const std::string newBytes = pattern(30000, 'b');
    writeOld(env.file("3a.wdn"), oldBytes, Stamp);

    SaveFileWithBackup(env.file("3a.wdn"), newBytes);

    EXPECT_EQ(FilesIn(env.path()), (QStringList {"3a 2006_06_20_14_03_09.wdn~", "3a.wdn"}));
    EXPECT_EQ(ReadWholeFile(env.file("3a.wdn")), newBytes);
    EXPECT_EQ(ReadWholeFile(env.file("3a 2006_06_20_14_03_09.wdn~")), oldBytes);

    SaveFileWithBackup(env.file("nowa.wdn"), "");
    EXPECT_EQ(ReadWholeFile(env.file("nowa.wdn")), "");
}

class SaveFileFaults : public ::testing::TestWithParam<SaveFaultCase>
{
protected:
    TempEnv env; // before the scene: the scene's mount must go first
};

// Whatever fails, the name ends up holding the previous version (moved back
// from its backup), and neither a half-written file nor a stray backup or
// temporary file is left in the folder.
TEST_P(SaveFileFaults, TheFileKeepsItsPreviousVersionAndNothingElseIsLeft)
{
    const std::string oldBytes = pattern(9000, 'a');
    const std::string newBytes = pattern(40000, 'n');
    SaveFaultScene scene(GetParam(), env.path(), "3a.wdn", oldBytes, qint64(newBytes.size()));
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    const QStringList before = scene.files();

    EXPECT_THROW(SaveFileWithBackup(scene.path(), newBytes), StreamWriteError);

    EXPECT_TRUE(scene.previousVersionKept());
    EXPECT_EQ(ReadWholeFile(scene.path()), oldBytes);
    EXPECT_EQ(scene.files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, SaveFileFaults, ::testing::ValuesIn(AllSaveFaults), [](const auto &info) { return info.param.name; });

TEST(SaveFileWithBackup, WhereNoBackupIsMadeTheOldFileIsNeverTouched)
{
    struct Case
    {
        const char *name;
        const char *file;
        bool removable;
        bool backupOfThatSecondExists;
    };
    const Case cases[] = {
        {"removable drive", "3a.wdn", true, false},
        {"name without an extension", "klasa", false, false},
        {"two saves in one second", "3a.wdn", false, true},
    };
    const std::string oldBytes = pattern(6000, 'o');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempEnv env;
        FakeMounts mounts(env.path(), c.removable);
        writeOld(env.file(c.file), oldBytes, Stamp);
        if (c.backupOfThatSecondExists)
            WriteWholeFile(env.file("3a 2006_06_20_14_03_09.wdn~"), "starsza");
        const QStringList before = FilesIn(env.path());
        ScopedSaveWriteHook fails([](qint64 written, qint64 piece) { return std::min<qint64>(piece, 5000 - written); });

        EXPECT_THROW(SaveFileWithBackup(env.file(c.file), pattern(20000, 'n')), StreamWriteError);

        EXPECT_EQ(FilesIn(env.path()), before);
        EXPECT_EQ(ReadWholeFile(env.file(c.file)), oldBytes);
        EXPECT_EQ(QFileInfo(env.file(c.file)).lastModified(), Stamp);
        if (c.backupOfThatSecondExists) {
            EXPECT_EQ(ReadWholeFile(env.file("3a 2006_06_20_14_03_09.wdn~")), "starsza");
        }
    }
}

TEST(SaveFileWithBackup, AFailedFirstSaveLeavesNoFile)
{
    TempEnv env;
    ScopedSaveWriteHook fails([](qint64, qint64 piece) { return piece / 2; });
    EXPECT_THROW(SaveFileWithBackup(env.file("nowa.wdn"), pattern(3000, 'n')), StreamWriteError);
    EXPECT_EQ(FilesIn(env.path()), QStringList {});
}

// Not only write errors: anything thrown while writing (here running out of
// memory) still puts the previous version back before it travels on.
TEST(SaveFileWithBackup, AnyExceptionWhileWritingPutsTheOldFileBack)
{
    TempEnv env;
    FakeMounts mounts(env.path(), false);
    const std::string oldBytes = pattern(5000, 'o');
    writeOld(env.file("3a.wdn"), oldBytes, Stamp);
    ScopedSaveWriteHook fails([](qint64 written, qint64 piece) {
        if (written > 0)
            throw std::bad_alloc();
        return piece;
    });

    EXPECT_THROW(SaveFileWithBackup(env.file("3a.wdn"), pattern(20000, 'n')), std::bad_alloc);

    EXPECT_EQ(FilesIn(env.path()), QStringList {"3a.wdn"});
    EXPECT_EQ(ReadWholeFile(env.file("3a.wdn")), oldBytes);
}

// Files written without a backup (an XML export) are replaced all or nothing
// too: a failed write leaves the existing file as it was.
TEST(WriteWholeFile, AFailedWriteLeavesTheExistingFileAsItWas)
{
    TempEnv env;
    WriteWholeFile(env.file("eksport.xml"), "stary eksport");
    {
        ScopedSaveWriteHook fails([](qint64, qint64 piece) { return piece / 2; });
        EXPECT_THROW(WriteWholeFile(env.file("eksport.xml"), pattern(10000, 'x')), StreamWriteError);
    }
    EXPECT_EQ(FilesIn(env.path()), QStringList {"eksport.xml"});
    EXPECT_EQ(ReadWholeFile(env.file("eksport.xml")), "stary eksport");
}
