// The start of werdana with the example class until its main window has
// painted, next to the start of a bare QMainWindow program. Each iteration
// starts a fresh process (this program again, in child mode), so loading
// the libraries, the fonts and the settings is counted as a teacher waits
// for it. The child starts werdana as its main() does, splash included.

#include "BenchMain.h"

#include "core/Config.h"
#include "core/Heap.h"
#include "core/Support.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StartWarmUp.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Ends the child once the watched window has painted.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Ends the process as soon as the paint is done: what comes
            // after (work deferred past the first paint, closing, saving
            // the settings) is not part of the start.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char **argv, const char *mode)
{
    using namespace werdana;
    if (std::strcmp(mode, "bare") == 0) {
        QApplication app(argc, argv);
        QMainWindow window;
        window.resize(1100, 760);
        FirstPaint watcher;
        window.installEventFilter(&watcher);
        window.show();
        return app.exec();
    }
    // From here on as werdana's main() does.
    ConfigureHeap();
    StartWarmUp warmUp;
    GuardedApplication app(argc, argv);
    const StartWarmUp::Running warmingUp = warmUp.applicationMade();
    FirstPaint watcher;
    return RunWerdana(app, ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn"),
        [&watcher](MainWindow &window) {
            // Neither the first start's configuration nor the tip of the
            // day: the window is measured, not the teacher.
            Cfg().pierwszaKonfiguracja = false;
            Cfg().poradaDnia = false;
            window.installEventFilter(&watcher);
        });
}

QString g_self;

void startProcess(benchmark::State &state, const char *mode)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("WERDANA_SETTINGS_ROOT"), home.path() + QStringLiteral("/settings"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("HOME"), home.path());
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(g_self, {QStringLiteral("--child"), QString::fromLatin1(mode)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child program did not start and paint");
            break;
        }
    }
}

void BM_StartBareMainWindow(benchmark::State &state)
{
    startProcess(state, "bare");
}
BENCHMARK(BM_StartBareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_StartWerdanaWithExampleClass(benchmark::State &state)
{
    startProcess(state, "werdana");
}
BENCHMARK(BM_StartWerdanaWithExampleClass)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    // The two programs' repetitions take turns, so that a slow spell of the
    // machine falls on both columns rather than on one of them (a flag given
    // on the command line still wins).
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return RunBenchmarks(count, arguments.data());
}
