// The start's offer of recovery copies, on a real main window: what each
// kind of copy is asked with, and what each answer does to the window's
// group, the group file and the copy.

#include "MainWindowTestSupport.h"
#include "TestFiles.h"
#include "group_fixture.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/RecoveryCopy.h"
#include "group/RecoveryFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecoveryOffer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using namespace werdana;
using namespace group_fixture;

namespace {

// Each test gets a rich group saved to a file with its bytes recorded, a prepared recovery folder
// at the default location, and a fresh main window. The recorded bytes let a test prove that the
// group file was never rewritten.
struct Offer : ::testing::Test
{
    MainWindowEnv app;
    QString folder;
    QString groupPath;
    QByteArray groupBytes;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // Cleared before DefaultFolder is read, so the folder does not depend on a value inherited
        // from the environment running the tests.
        unsetenv("XDG_STATE_HOME");
        folder = RecoveryStore::DefaultFolder();
        ASSERT_TRUE(RecoveryStore::EnsureFolder(folder));
        groupPath = app.env.file(QStringLiteral("Klasa 2b.wdn"));
        SaveGroupFile(*richGroup(), groupPath);
        // Read back right after the save, so later byte-for-byte comparisons catch any write to
        // the group file.
        groupBytes = ReadTestFile(groupPath);
        // Made last, after the group file and the recovery folder exist.
        window = std::make_unique<MainWindow>();
    }

    // A copy of the rich group with its last student deleted.
    QString writeCopy(const char *name, const QString &path, qint64 modifiedMs, bool damaged = false)
    {
        auto group = richGroup();
        group->students.pop_back();
        std::string body = SaveGroupToBytes(*group);
        // The body is cut to half its length before encoding, so the head stays whole but the
        // group inside is truncated; the second test expects such a copy to be offered as
        // unrestorable.
        if (damaged)
            body.resize(body.size() / 2);
        RecoveryHead head;
        head.groupPath = path;
        head.groupModifiedMs = modifiedMs;
        // The time and size recorded are compared with the real file. Passing a time other than
        // the file's own makes the copy look like one of a file changed since, and a path that
        // does not exist gives size 0.
        head.groupSize = QFileInfo(path).size();
        head.written = QDateTime::currentDateTime();
        const QString copy = folder + QLatin1Char('/') + QLatin1String(name);
        // The name chosen here decides the order after the sort in the second test.
        WritePrivateFileAtomically(copy, EncodeRecoveryFile(head, body));
        return copy;
    }

    // In milliseconds since the epoch, the same unit as head.groupModifiedMs, so tests can pass it
    // directly or offset it.
    qint64 groupTime() const { return QFileInfo(groupPath).lastModified().toMSecsSinceEpoch(); }
};

} // namespace

TEST_F(Offer, RestoreOpensTheRecoveredGroupAsModifiedAndLeavesItsFileAlone)
{
    const QString copy = writeCopy("a.wdr", groupPath, groupTime());
    // A running copy of the window's own document in the same folder; after the restore its copy
    // file must exist straight away.
    RecoveryCopy running(window->document(), folder);
    RecoveryOffer offer(*window, RecoveryStore(folder), &running);
    QStringList asked;
    // Stands in for the dialog: it records each question's text and always answers Restore.
    offer.ask = [&](const RecoveryQuestion &q) {
        asked.append(q.text);
        return RecoveryOffer::Answer::Restore;
    };
    ASSERT_TRUE(offer.run());

    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Program nie został poprawnie zamknięty. Czy przywrócić "
                                                   "niezapisane zmiany w pliku „")))
        << asked[0].toStdString();
    const GroupDocument &document = window->document();
    EXPECT_EQ(document.path(), groupPath);
    // The copy holds the rich group minus its last student, so one student here shows the window
    // took the copy, not the file.
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.group()->students.size(), 1u);
    EXPECT_EQ(ReadTestFile(groupPath), groupBytes) << "the group file waits for the teacher's save";
    EXPECT_FALSE(QFile::exists(copy)) << "the restored copy went";
    EXPECT_TRUE(QFile::exists(running.copyPath())) << "the running program keeps its own copy at once";
}

TEST_F(Offer, EveryKindIsAskedAsWhatItIsAndAStaleOneIsNeverPutOverItsFile)
{
    // One copy of each kind. a-changed records a time 60 000 ms before the file's real one.
    // b-missing names a file never created. c-new has no path and time -1. d-damaged is truncated.
    writeCopy("a-changed.wdr", groupPath, groupTime() - 60'000);
    writeCopy("b-missing.wdr", app.env.file(QStringLiteral("brak.wdn")), groupTime());
    writeCopy("c-new.wdr", QString(), -1);
    writeCopy("d-damaged.wdr", groupPath, groupTime(), true);
    std::vector<RecoveryEntry> entries = RecoveryStore(folder).list();
    ASSERT_EQ(entries.size(), 4u);
    // Sorting by copy path lines the a-, b-, c- and d- prefixes up with the rows of expected.
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.copyPath < b.copyPath; });

    const struct
    {
        const char *fragment;
        bool canRestore;
    } expected[] = {
        {"został od tego czasu zmieniony", true},
        {"tego pliku już nie ma", true},
        {"Nie była jeszcze zapisana w żadnym pliku", true},
        {"jest uszkodzona i nie można jej przywrócić", false},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecoveryQuestion q = RecoveryQuestion::For(entries[i]);
        EXPECT_TRUE(q.text.contains(QString::fromUtf8(expected[i].fragment))) << q.text.toStdString();
        EXPECT_EQ(q.canRestore, expected[i].canRestore) << q.text.toStdString();
        // None of the four is an unchanged existing file with an intact body, so none gets a path
        // to restore into.
        EXPECT_TRUE(q.restoredPath.isEmpty()) << "only an unchanged file gets its path back";
    }

    // Restoring the copy of a file changed since opens a group without a file.
    RecoveryOffer offer(*window, RecoveryStore(folder), nullptr);
    offer.ask = [](const RecoveryQuestion &) { return RecoveryOffer::Answer::Restore; };
    // Restore is answered to every question; the result is a modified group without a path, and
    // the group file keeps its bytes, so the changed copy was not written over it.
    ASSERT_TRUE(offer.run());
    EXPECT_TRUE(window->document().path().isEmpty());
    EXPECT_TRUE(window->document().modified());
    EXPECT_EQ(ReadTestFile(groupPath), groupBytes);
}

TEST_F(Offer, DiscardKeepsTheCopyAsideAndSaysWhereLaterKeepsItForTheNextStart)
{
    const QString copy = writeCopy("a.wdr", groupPath, groupTime());
    MessageRecorder messages;
    RecoveryOffer later(*window, RecoveryStore(folder), nullptr);
    later.ask = [](const RecoveryQuestion &) { return RecoveryOffer::Answer::Later; };
    // Later returns false, keeps the copy in place and opens no group, so the next start offers it
    // again.
    EXPECT_FALSE(later.run());
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_FALSE(window->document().isOpen());

    RecoveryOffer discard(*window, RecoveryStore(folder), nullptr);
    discard.ask = [](const RecoveryQuestion &) { return RecoveryOffer::Answer::Discard; };
    EXPECT_FALSE(discard.run());
    EXPECT_FALSE(QFile::exists(copy));
    // The discarded copy is kept aside under a name that starts with the copy's stem and a space
    // and ends in .wdr~, so the listing no longer offers it.
    const QStringList aside = QDir(folder).entryList({QStringLiteral("a *.wdr~")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << FilesIn(folder).join(' ').toStdString();
    ASSERT_EQ(messages.shown.size(), 1);
    // The single message must name the file set aside, so the teacher can still find it.
    EXPECT_TRUE(messages.shown[0].text.contains(aside[0])) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(RecoveryStore(folder).list().empty());
    EXPECT_FALSE(window->document().isOpen());
}
