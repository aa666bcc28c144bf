// The start of werdana with the example class until its main window has
// painted, next to the start of a bare QMainWindow program. Each iteration
// starts a fresh process, so loading the libraries, the fonts and the
// settings is counted as a teacher waits for it every day. The started programs
// (startup/) lie beside this one: werdana linked and started as its own
// main() does, a QMainWindow program linked with Qt Widgets alone, and a
// Qt Widgets program whose first screen carries as much text as werdana's.

#include "BenchMain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

void startProcess(benchmark::State &state, const QString &program)
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("WERDANA_SETTINGS_ROOT"), home.path() + QStringLiteral("/settings"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("HOME"), home.path());
    const auto start = [&] {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(path, {});
        return child.waitForFinished(60000) && child.exitCode() == 0;
    };
    // The first start in a fresh home creates the settings files and syncs
    // them to the disk, which a teacher waits for once; untimed, so that
    // every timed start is the everyday one.
    if (!start()) {
        state.SkipWithError("the child program did not start and paint");
        return;
    }
    for (auto _ : state) {
        if (!start()) {
            state.SkipWithError("the child program did not start and paint");
            break;
        }
    }
}

void BM_StartBareMainWindow(benchmark::State &state)
{
    startProcess(state, QStringLiteral("start_bare_window"));
}
BENCHMARK(BM_StartBareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_StartTextWindow(benchmark::State &state)
{
    startProcess(state, QStringLiteral("start_text_window"));
}
BENCHMARK(BM_StartTextWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_StartWerdanaWithExampleClass(benchmark::State &state)
{
    startProcess(state, QStringLiteral("start_werdana_first_paint"));
}
BENCHMARK(BM_StartWerdanaWithExampleClass)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
