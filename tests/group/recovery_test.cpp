// Recovery copies: their file format, the private atomic write, what the
// store makes of each copy it finds, and a real crash of a process keeping
// one.

#include "group_fixture.h"

#include "TempEnv.h"
#include "TestFiles.h"

#include "core/Errors.h"
#include "group/GroupDocument.h"
#include "group/RecoveryCopy.h"
#include "group/RecoveryFile.h"
#include "group/RecoveryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

using namespace werdana;
using namespace group_fixture;

namespace {

// Timers need an event dispatcher on this thread.
void needApplication()
{
    // QCoreApplication keeps references to argc and argv for as long as it lives, so both are
    // static here. The instance is created once per process and never deleted, so every later test
    // in the same run reuses it.
    static int argc = 1;
    static char name[] = "werdana_group_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Only the permission bits are returned, for example 0600 for owner read and write. A failed stat
// gives -1, so a file that does not exist never matches an expected mode.
int modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

// The user's folders in a temporary folder; the state folder follows HOME.
struct StateEnv : TempEnv
{
    // An XDG_STATE_HOME inherited from the runner's environment would take precedence over HOME.
    // It is unset so that copies land inside the temporary folder.
    StateEnv() { unsetenv("XDG_STATE_HOME"); }
};

// The group path holds a space, typographic quotes and a newline. The round trip therefore checks
// that the head keeps characters that could otherwise end or split one of its lines.
RecoveryHead sampleHead()
{
    RecoveryHead head;
    head.groupPath = QStringLiteral("/home/ania/Klasa 2b „nowa”\n.wdn");
    head.groupModifiedMs = 1'700'000'000'123;
    head.groupSize = 4321;
    head.written = QDateTime::fromMSecsSinceEpoch(1'700'000'100'000);
    return head;
}

// A group file on disk and the document holding it, with a copy kept.
struct OpenGroup
{
    StateEnv env;
    // Members initialise in declaration order. env comes first, so the temporary folders exist
    // before groupPath and DefaultFolder are computed from them.
    QString groupPath = env.file(QStringLiteral("klasa.wdn"));
    QString folder = RecoveryStore::DefaultFolder();
    GroupDocument document;

    OpenGroup()
    {
        needApplication();
        SaveGroupFile(*richGroup(), groupPath);
        EXPECT_TRUE(document.load(groupPath));
    }
};

} // namespace

// Every head field and the group bytes must come back unchanged from encode then decode. groupSize
// is compared with its literal 4321.
TEST(RecoveryFile, RoundTripsItsHeadAndTheGroupBytes)
{
    const std::string group = SaveGroupToBytes(*richGroup());
    const auto decoded = DecodeRecoveryFile(EncodeRecoveryFile(sampleHead(), group));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->head.groupPath, sampleHead().groupPath);
    EXPECT_EQ(decoded->head.groupModifiedMs, sampleHead().groupModifiedMs);
    EXPECT_EQ(decoded->head.groupSize, 4321);
    EXPECT_EQ(decoded->head.written, sampleHead().written);
    EXPECT_EQ(decoded->groupBytes, group);
}

// Each case alters a good encoding in one way, and decoding must refuse every one rather than
// return part of it. replaced swaps the first occurrence of a key, so the cases rely on zapisano,
// dlugosc and rozmiar-pliku appearing in the encoded head.
TEST(RecoveryFile, RefusesEveryMalformedCopy)
{
    const std::string group = SaveGroupToBytes(*richGroup());
    const std::string good = EncodeRecoveryFile(sampleHead(), group);
    // The head ends at the first blank line. bodyStart points just past it, so good.substr(0,
    // bodyStart) is a complete head with no group bytes after it.
    const std::size_t bodyStart = good.find("\n\n") + 2;
    const auto replaced = [&](const char *from, const char *to) {
        std::string s = good;
        s.replace(s.find(from), std::strlen(from), to);
        return s;
    };
    const struct
    {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a plain group file", group},
        {"cut in the head", good.substr(0, 40)},
        {"cut in the group", good.substr(0, good.size() - 1)},
        {"bytes after the group", good + "x"},
        {"no group at all", good.substr(0, bodyStart)},
        {"unknown key", replaced("zapisano=", "zapisane=")},
        {"repeated key", replaced("zapisano=", "czas-pliku=")},
        {"length not a number", replaced("dlugosc=", "dlugosc=x")},
        {"negative length", replaced("dlugosc=", "dlugosc=-")},
        {"line without a key", replaced("rozmiar-pliku=", "rozmiar-pliku")},
    };
    // Streaming the case description into the failure message makes a failing case name itself.
    for (const auto &c : cases)
        EXPECT_FALSE(DecodeRecoveryFile(c.bytes)) << c.what;
}

// The old file is readable by others and the umask is cleared while writing. A final mode of 0600
// can therefore come only from the write itself, not from the old file's permissions or a
// restrictive umask.
TEST(RecoveryFile, PrivateWriteReplacesWholeWithModeForTheOwnerOnly)
{
    TempEnv env;
    const QString path = env.file(QStringLiteral("kopia.wdr"));
    WriteTestFile(path, "stara treść");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const mode_t oldMask = ::umask(0);
    WritePrivateFileAtomically(path, "nowa treść");
    ::umask(oldMask);
    EXPECT_EQ(ReadTestFile(path), QByteArray("nowa treść"));
    EXPECT_EQ(modeOf(path), 0600);
    // The folder must list only the target file, which shows that whatever the atomic replacement
    // used along the way was not left behind.
    EXPECT_EQ(FilesIn(env.path()), QStringList{QStringLiteral("kopia.wdr")}) << "no temporary file left";

    // A folder that cannot be written keeps the old copy and says so.
    EXPECT_THROW(WritePrivateFileAtomically(env.file(QStringLiteral("brak/kopia.wdr")), "x"), StreamWriteError);
}

// One document is walked through its states. While clean, no copy file exists. Once modified,
// there is a 0600 copy in a 0700 folder, held by a lock. Saving removes the copy, undoing back to
// the saved state removes it, redoing writes it again, and closing removes it.
TEST(RecoveryCopy, FollowsTheModifiedStateAndLocksItsCopy)
{
    OpenGroup g;
    RecoveryCopy copy(g.document, g.folder);
    // The path is read once so the same file can be checked at each step. flush brings the file up
    // to date at once: it is written while the document is modified and removed while it is clean.
    const QString path = copy.copyPath();
    copy.flush();
    EXPECT_FALSE(QFile::exists(path)) << "a clean group has no copy";

    g.document.removeStudent(g.document.group()->students.back().get());
    copy.flush();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(g.folder), 0700);
    EXPECT_TRUE(RecoveryStore::IsInUse(path));
    // A lock left by a program killed before its first copy goes; a live one stays.
    WriteTestFile(RecoveryStore::LockPath(g.folder + QStringLiteral("/kopia-1-1.wdr")), {});
    EXPECT_TRUE(RecoveryStore(g.folder).list().empty()) << "a running program's copy is not offered";
    EXPECT_EQ(FilesIn(g.folder), QStringList({QFileInfo(path).fileName(), QFileInfo(path).fileName() + ".lock"}));

    // The copy is written from the timer within its delay.
    g.document.groupDataEdited();
    // groupDataEdited marked the document modified without a flush. Removing the file means only
    // the timer can bring it back.
    QFile::remove(path);
    QElapsedTimer timer;
    timer.start();
    // Events are pumped in 50 ms slices with short sleeps. The timer gets up to three times
    // RecoveryCopy::DelayMs before the check fails.
    while (!QFile::exists(path) && timer.elapsed() < 3 * RecoveryCopy::DelayMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(QFile::exists(path));

    ASSERT_TRUE(g.document.save());
    copy.flush();
    EXPECT_FALSE(QFile::exists(path)) << "saving removes the copy";

    // Undoing back to what was saved is clean too; redoing needs a copy again.
    TWerdana &group = *g.document.group();
    // Ticking the first element of the last assessment for the first student is a single undoable
    // change. Undo and redo then move the document across its saved state.
    g.document.setTicks(group.assessments.back()->elements.front().get(), group.students.front().get(), {true});
    copy.flush();
    EXPECT_TRUE(QFile::exists(path));
    g.document.history()->undo();
    copy.flush();
    EXPECT_FALSE(QFile::exists(path)) << "undone to the saved state";
    g.document.history()->redo();
    copy.flush();
    EXPECT_TRUE(QFile::exists(path)) << "redone";
    ASSERT_TRUE(g.document.save());

    // After the second save, groupDataEdited makes the document modified again, so flush writes a
    // copy that close must then remove.
    g.document.groupDataEdited();
    copy.flush();
    const QString second = copy.copyPath();
    ASSERT_TRUE(QFile::exists(second));
    g.document.close();
    copy.flush();
    EXPECT_FALSE(QFile::exists(second)) << "closing removes the copy";
    // The copy lives only in the state folder, never as a .wdr file next to the group file.
    EXPECT_FALSE(QFile::exists(g.groupPath + QStringLiteral(".wdr"))) << "nothing beside the group file";
}

// One copy of each kind is written. A matching path and time gives Unchanged. A time one minute
// older gives GroupFileChanged. A path with no file behind it gives GroupFileMissing. An empty
// path gives WithoutFile. Half of the group bytes gives Damaged.
TEST(RecoveryStore, TellsWhatEachCopyIs)
{
    StateEnv env;
    const QString folder = RecoveryStore::DefaultFolder();
    ASSERT_TRUE(RecoveryStore::EnsureFolder(folder));
    const QString groupPath = env.file(QStringLiteral("klasa.wdn"));
    SaveGroupFile(*richGroup(), groupPath);
    const QFileInfo groupFile(groupPath);
    const std::string group = SaveGroupToBytes(*richGroup());

    const auto writeCopy = [&](const char *name, const QString &path, qint64 modifiedMs, const std::string &body) {
        RecoveryHead head;
        head.groupPath = path;
        head.groupModifiedMs = modifiedMs;
        // A copy with no group file records size -1, just as it records time -1.
        head.groupSize = path.isEmpty() ? -1 : groupFile.size();
        head.written = QDateTime::currentDateTime();
        const QString copyPath = folder + QLatin1Char('/') + QLatin1String(name);
        WritePrivateFileAtomically(copyPath, EncodeRecoveryFile(head, body));
        return copyPath;
    };
    // The time is taken from the file just written. Case a therefore matches exactly, and case b
    // differs by 60 000 ms.
    const qint64 groupTime = groupFile.lastModified().toMSecsSinceEpoch();
    const struct
    {
        QString copy;
        RecoveryEntry::Kind kind;
    } cases[] = {
        {writeCopy("a.wdr", groupPath, groupTime, group), RecoveryEntry::Kind::Unchanged},
        {writeCopy("b.wdr", groupPath, groupTime - 60'000, group), RecoveryEntry::Kind::GroupFileChanged},
        {writeCopy("c.wdr", env.file(QStringLiteral("brak.wdn")), groupTime, group), RecoveryEntry::Kind::GroupFileMissing},
        {writeCopy("d.wdr", QString(), -1, group), RecoveryEntry::Kind::WithoutFile},
        {writeCopy("e.wdr", groupPath, groupTime, group.substr(0, group.size() / 2)), RecoveryEntry::Kind::Damaged},
    };
    for (const auto &c : cases) {
        const RecoveryEntry entry = RecoveryStore::Inspect(c.copy);
        EXPECT_EQ(entry.kind, c.kind) << c.copy.toStdString();
        // A group object is expected for every kind except Damaged.
        EXPECT_EQ(entry.group != nullptr, c.kind != RecoveryEntry::Kind::Damaged) << c.copy.toStdString();
    }
    // list offers all five copies, the damaged one included.
    EXPECT_EQ(RecoveryStore(folder).list().size(), std::size(cases));
    EXPECT_TRUE(RecoveryStore::DamagedText().contains(QStringLiteral("uszkodzona")));

    // Discarding keeps the copy aside under its time; it is no longer offered.
    const QString aside = RecoveryStore::Discard(RecoveryStore::Inspect(cases[0].copy));
    EXPECT_TRUE(aside.endsWith(QStringLiteral(".wdr~"))) << aside.toStdString();
    EXPECT_TRUE(QFile::exists(aside));
    EXPECT_FALSE(QFile::exists(cases[0].copy));
    EXPECT_EQ(RecoveryStore(folder).list().size(), std::size(cases) - 1);
}

// Run only as the child of the crash test below: makes three changes, lets
// the copy reach the disk, says so and waits to be killed.
TEST(RecoveryCrashChild, ChangesThenWaits)
{
    // The group path reaches the child only through this variable. In an ordinary run it is unset
    // and the test skips.
    const QString groupPath = qEnvironmentVariable("WERDANA_RECOVERY_CHILD");
    if (groupPath.isEmpty())
        GTEST_SKIP() << "only run by RecoveryCrash";
    needApplication();
    GroupDocument document;
    ASSERT_TRUE(document.load(groupPath));
    RecoveryCopy copy(document, RecoveryStore::DefaultFolder());
    TWerdana &group = *document.group();
    TOcenaElementSch *element = group.assessments.back()->elements.front().get();
    // Three ticks, a certificate value and a student removal are three kinds of change.
    // certificateValuesEdited follows the direct assignment so the document learns of a value
    // changed outside its own commands.
    document.setTicks(element, group.students.front().get(), {true, true, true});
    group.students.front()->certificateData.front()->values.front()->value = w("Zosia pięknie śpiewa.");
    document.certificateValuesEdited(group.students.front().get(), group.assessments.back().get());
    document.removeStudent(group.students.back().get());
    // flush puts the copy on disk before "gotowe" is printed. fflush is needed because stdout to a
    // pipe is buffered, and the parent waits for that word.
    copy.flush();
    std::printf("gotowe\n");
    std::fflush(stdout);
    // The loop keeps the process, with its copy and lock, alive until the parent kills it.
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// The same test executable is started as a child that runs only RecoveryCrashChild. The parent
// waits for its "gotowe" line and kills it, then checks that the copy left behind holds all three
// changes while the group file is byte for byte as saved.
TEST(RecoveryCrash, AKilledProcessLeavesACopyWithEveryChange)
{
    StateEnv env;
    const QString groupPath = env.file(QStringLiteral("klasa.wdn"));
    SaveGroupFile(*richGroup(), groupPath);
    const QByteArray original = ReadTestFile(groupPath);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WERDANA_RECOVERY_CHILD"), groupPath);
    child.setProcessEnvironment(environment);
    needApplication();
    // The child receives this process's environment plus WERDANA_RECOVERY_CHILD, so it resolves
    // the same state folder that list reads below.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RecoveryCrashChild.*")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Output is collected until the word appears. A wait of 20 seconds with nothing new to read
    // ends the loop.
    while (!said.contains("gotowe") && child.waitForReadyRead(20'000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("gotowe")) << said.toStdString();
    child.kill(); // SIGKILL: no destructor runs
    child.waitForFinished();

    const auto entries = RecoveryStore(RecoveryStore::DefaultFolder()).list();
    ASSERT_EQ(entries.size(), 1u);
    const RecoveryEntry &entry = entries.front();
    // The kind is Unchanged because the group file was not rewritten after the child loaded it.
    EXPECT_EQ(entry.kind, RecoveryEntry::Kind::Unchanged);
    EXPECT_EQ(entry.head.groupPath, groupPath);
    ASSERT_TRUE(entry.group);
    const TWerdana &recovered = *entry.group;
    // After the child's removal only one student remains, and the copy must keep that deletion.
    ASSERT_EQ(recovered.students.size(), 1u) << "the deleted student stays deleted";
    EXPECT_EQ(recovered.students.front()->certificateData.front()->values.front()->value, w("Zosia pięknie śpiewa."));
    const auto &assignments = recovered.assessments.back()->elements.front()->assignments;
    // The first student's assignment on the first element is found by Numer. It must carry the
    // three ticks set by the child.
    const auto ticked = std::find_if(assignments.begin(), assignments.end(),
        [&](const auto &a) { return a->student == recovered.students.front()->Numer; });
    ASSERT_NE(ticked, assignments.end());
    EXPECT_EQ((*ticked)->ticks.size(), 3u);
    EXPECT_EQ(ReadTestFile(groupPath), original) << "the group file is untouched";
}
