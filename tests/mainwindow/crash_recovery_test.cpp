// A crash and the next start, each in a process of its own running the
// program's start as main() runs it: three changes, SIGKILL, then the next
// start offers the copy and "Przywróć" brings all three back.

#include "MainWindowTestSupport.h"
#include "TestFiles.h"
#include "group_fixture.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/RecoveryStore.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace werdana;
using namespace group_fixture;

namespace {

// Environment variables that tell the relaunched test binary which role to play and which group
// file to open.
const char ChildMode[] = "WERDANA_CRASH_CHILD";
const char ChildGroup[] = "WERDANA_CRASH_GROUP";
const QString Sung = QStringLiteral("Zosia pięknie śpiewa.");

// Each line is flushed at once because the parent reads the output while the child runs. The child
// also ends by SIGKILL or std::_Exit, and either would lose anything still buffered.
void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A tick, a typed certificate text and a deleted student, as the views make
// them.
void makeThreeChanges(GroupDocument &document)
{
    TWerdana &group = *document.group();
    TUczen *zofia = group.students.front().get();
    TOcena *assessment = group.assessments.back().get();
    // Three true values give three ticks, which the restarted run reports as zaznaczenia=3.
    document.setTicks(assessment->elements.front().get(), zofia, {true, true, true});
    zofia->certificateData.front()->values.front()->value = ToWin1250(Sung);
    // The value was written straight into the data, so the document is told of the edit as a view
    // would tell it.
    document.certificateValuesEdited(zofia, assessment);
    // Removing the last student leaves the single student that the restarted run must report.
    document.removeStudent(group.students.back().get());
}

// Prints key=value lines that the parent searches for in the output. ticks stays -1 if Zofia has
// no assignment in the element.
void tellWhatWasRestored(const GroupDocument &document)
{
    const TWerdana &group = *document.group();
    const TUczen &zofia = *group.students.front();
    const auto &assignments = group.assessments.back()->elements.front()->assignments;
    int ticks = -1;
    for (const auto &a : assignments)
        if (a->student == zofia.Numer)
            ticks = int(a->ticks.size());
    say(QStringLiteral("ścieżka=") + document.path());
    say(QStringLiteral("zmieniona=%1").arg(document.modified()));
    say(QStringLiteral("uczniowie=%1").arg(group.students.size()));
    say(QStringLiteral("zaznaczenia=%1").arg(ticks));
    say(QStringLiteral("tekst=") + FromWin1250(zofia.certificateData.front()->values.front()->value));
}

// Reruns this same test binary, filtered to the CrashRecoveryChild tests, with the mode and group
// path in its environment and the offscreen platform. It reads standard output until "gotowe"
// appears or 30 seconds pass with no new output. It then kills the child if asked, and returns
// everything the child printed.
QByteArray runChild(const char *mode, const QString &groupPath, bool killWhenReady)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildMode), QString::fromLatin1(mode));
    environment.insert(QString::fromLatin1(ChildGroup), groupPath);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CrashRecoveryChild.*")});
    EXPECT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("gotowe") && child.waitForReadyRead(30'000))
        said += child.readAllStandardOutput();
    if (killWhenReady)
        child.kill(); // SIGKILL: nothing of the program's own ending runs
    // Output printed between the last read and the end of the child is collected here, so a final
    // line is not lost.
    child.waitForFinished(30'000);
    said += child.readAllStandardOutput();
    return said;
}

} // namespace

// Run only by the test below.
TEST(CrashRecoveryChild, Start)
{
    // In a normal test run the variable is absent, so this test skips and only the relaunched
    // child does its work.
    const QByteArray mode = qgetenv(ChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "started by CrashRecovery only";
    auto &app = static_cast<GuardedApplication &>(TestApp());
    RunWerdana(app, nullptr, qEnvironmentVariable(ChildGroup), [&](MainWindow &window) {
        Cfg().pierwszaKonfiguracja = false;
        Cfg().poradaDnia = false;
        Cfg().autoUpdate = false;
        // The timer is parented to the window and started at 20 ms below; both modes poll through
        // it rather than waiting.
        auto *poll = new QTimer(&window);
        if (mode == "zmiany") {
            // The changes once the class is open; ready once the copy is on disk.
            QObject::connect(poll, &QTimer::timeout, &window, [&window, changed = false]() mutable {
                if (!changed && window.document().isOpen()) {
                    makeThreeChanges(window.document());
                    changed = true;
                }
                const QStringList copies =
                    QDir(RecoveryStore::DefaultFolder()).entryList({QStringLiteral("*.wdr")}, QDir::Files);
                if (changed && !copies.isEmpty())
                    say(QStringLiteral("gotowe"));
            });
        } else {
            // Prints the recovery question and presses the button labelled "&Przywróć" whenever a
            // modal message box is active.
            QObject::connect(poll, &QTimer::timeout, &window, [] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                say(QStringLiteral("pytanie=") + box->text());
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == QStringLiteral("&Przywróć"))
                        button->click();
            });
            // A group reset that leaves the document unmodified, such as an ordinary opening of
            // the file, is ignored. The modified reset is the restored copy, which is reported
            // before the process ends at once through std::_Exit.
            QObject::connect(&window.document(), &GroupDocument::groupReset, &window, [&window] {
                if (!window.document().modified())
                    return;
                tellWhatWasRestored(window.document());
                say(QStringLiteral("gotowe"));
                std::_Exit(0);
            });
        }
        poll->start(20);
    });
}

TEST(CrashRecovery, TheNextStartBringsBackATickATypedTextAndADeletedStudent)
{
    TestApp();
    TempEnv env;
    // The variable is removed before the children start, and systemEnvironment then hands them the
    // same environment, so the parent and both children resolve the same default recovery folder.
    unsetenv("XDG_STATE_HOME");
    const QString groupPath = env.file(QStringLiteral("Klasa 2b.wdn"));
    SaveGroupFile(*richGroup(), groupPath);
    // The saved bytes are kept to prove at the end that recovery left the group file itself
    // untouched.
    const QByteArray original = ReadTestFile(groupPath);

    const QByteArray crashed = runChild("zmiany", groupPath, true);
    ASSERT_TRUE(crashed.contains("gotowe")) << crashed.toStdString();
    // Exactly one recovery copy must exist after the kill, so the restarted run has exactly one
    // copy to offer.
    ASSERT_EQ(RecoveryStore(RecoveryStore::DefaultFolder()).list().size(), 1u);

    const QString restarted = QString::fromUtf8(runChild("ponownie", groupPath, false));
    EXPECT_TRUE(restarted.contains(QStringLiteral("pytanie=Program nie został poprawnie zamknięty. Czy przywrócić "
                                                  "niezapisane zmiany w pliku „") + groupPath))
        << restarted.toStdString();
    EXPECT_TRUE(restarted.contains(QStringLiteral("ścieżka=") + groupPath + QLatin1Char('\n')));
    EXPECT_TRUE(restarted.contains(QStringLiteral("zmieniona=1\n")));
    EXPECT_TRUE(restarted.contains(QStringLiteral("uczniowie=1\n"))) << "the deleted student stays deleted";
    EXPECT_TRUE(restarted.contains(QStringLiteral("zaznaczenia=3\n")));
    EXPECT_TRUE(restarted.contains(QStringLiteral("tekst=") + Sung + QLatin1Char('\n')));
    EXPECT_EQ(ReadTestFile(groupPath), original) << "the group file waits for the teacher's save";
}
