// The start of werdana with the example class next to the start of two
// yardsticks: a bare QMainWindow program and a Qt Widgets program whose
// first screen carries as much text as werdana's. Each iteration starts a
// fresh process, so loading the libraries, the fonts and the settings is
// counted as a teacher waits for it every day. The started programs
// (startup/) lie beside this one.
//
// Every program is started on the offscreen platform; where a display is
// there (DISPLAY, e.g. under xvfb-run) also on it (xcb), and once more there
// with Qt's accessibility bridge on, as on a desktop where a screen reader
// may run. Besides the first paint, werdana is measured until it is ready
// (the start's work all done and the event loop idle) and from a click on
// "&Świadectwo" right after the first paint until that tab has painted.
// The programs take turns, start by start; at the end a table gives, for
// each platform, the medians, the ratios the start is judged by and what the
// accessibility bridge costs each widget.

#include "BenchMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Platform
{
    const char *name;
    const char *qpa;
    bool accessibility;
};

const Platform platforms[] = {
    {"offscreen", "offscreen", false},
    {"xcb", "xcb", false},
    {"xcb+a11y", "xcb", true},
};

struct Program
{
    const char *name;
    const char *file;
    const char *argument;
};

const Program programs[] = {
    {"bare window", "start_bare_window", nullptr},
    {"text window", "start_text_window", nullptr},
    {"werdana", "start_werdana", nullptr},
    {"werdana ready", "start_werdana", "--ready"},
    {"werdana click", "start_werdana", "--click-certificate"},
};

// Every start of one program on one platform.
struct Samples
{
    std::vector<double> milliseconds; // wall time of each start
    std::vector<double> clickMilliseconds;
    double widgets = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What a started program wrote: "NAME VALUE" lines.
double valueOf(const QByteArray &output, const char *name)
{
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(QByteArray(name) + ' '))
            return line.mid(int(std::strlen(name)) + 1).toDouble();
    return 0;
}

// Starts one program on one platform in a fresh home of its own, which the
// first start fills: it creates the settings files and syncs them to the
// disk, which a teacher waits for once, so it is not counted.
class Starter
{
public:
    Starter(const Platform &platform, const Program &program) : m_program(program)
    {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(platform.qpa));
        if (platform.accessibility)
            m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        else
            m_env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        m_env.insert(QStringLiteral("WERDANA_SETTINGS_ROOT"), m_home.path() + QStringLiteral("/settings"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        Samples ignored;
        m_ok = start(ignored);
    }

    bool ok() const { return m_ok; }

    // One start, timed from the process's creation to its end.
    bool start(Samples &samples)
    {
        QProcess child;
        child.setProcessEnvironment(m_env);
        QStringList arguments;
        if (m_program.argument)
            arguments << QString::fromUtf8(m_program.argument);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(m_program.file),
            arguments);
        const bool ok = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit
            && child.exitCode() == 0;
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (!ok)
            return false;
        const QByteArray output = child.readAllStandardOutput();
        samples.milliseconds.push_back(elapsed);
        samples.widgets = valueOf(output, "widgets");
        if (m_program.argument && std::strcmp(m_program.argument, "--click-certificate") == 0)
            samples.clickMilliseconds.push_back(valueOf(output, "click-ms"));
        return true;
    }

private:
    const Program &m_program;
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    bool m_ok = false;
};

std::string label(const Platform &platform, const Program &program)
{
    std::string name = std::string(platform.name) + "/" + program.name;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
}

// Keyed by label().
std::map<std::string, Samples> results;
std::vector<const Platform *> measuredPlatforms;

// Each iteration starts every program on every platform once, in turn, so
// that a slow spell of the machine falls on all of them alike; the counters
// are the medians of the starts.
void BM_Start(benchmark::State &state)
{
    std::vector<std::unique_ptr<Starter>> starters;
    std::vector<std::string> labels;
    for (const Platform *platform : measuredPlatforms)
        for (const Program &program : programs) {
            starters.push_back(std::make_unique<Starter>(*platform, program));
            labels.push_back(label(*platform, program));
            if (!starters.back()->ok()) {
                state.SkipWithError(("cannot start " + labels.back()).c_str());
                return;
            }
        }
    for (auto _ : state)
        for (std::size_t i = 0; i < starters.size(); ++i)
            if (!starters[i]->start(results[labels[i]])) {
                state.SkipWithError(("a start failed: " + labels[i]).c_str());
                return;
            }
    for (const std::string &name : labels) {
        state.counters[name + "_ms"] = median(results[name].milliseconds);
        if (!results[name].clickMilliseconds.empty())
            state.counters[name + "_click_ms"] = median(results[name].clickMilliseconds);
    }
}

void printRatios()
{
    const auto ms = [](const Platform &platform, const char *program) {
        for (const Program &p : programs)
            if (std::strcmp(p.name, program) == 0)
                return median(results[label(platform, p)].milliseconds);
        return 0.0;
    };
    std::printf("\nmedians of %zu starts each, interleaved\n", results.empty() ? 0 : results.begin()->second.milliseconds.size());
    std::printf("%-10s %9s %9s %9s %9s %10s %10s %10s %10s\n", "platform", "bare ms", "text ms", "paint ms", "ready ms",
        "paint/bare", "paint/text", "ready/bare", "click ms");
    for (const Platform *platform : measuredPlatforms) {
        const double bare = ms(*platform, "bare window");
        const double text = ms(*platform, "text window");
        const double paint = ms(*platform, "werdana");
        const double ready = ms(*platform, "werdana ready");
        const double click = median(results[label(*platform, programs[4])].clickMilliseconds);
        if (bare <= 0 || text <= 0)
            continue;
        std::printf("%-10s %9.1f %9.1f %9.1f %9.1f %10.2f %10.2f %10.2f %10.1f\n", platform->name, bare, text, paint,
            ready, paint / bare, paint / text, ready / bare, click);
    }
    // What the bridge adds to each program's first paint, per widget made.
    if (measuredPlatforms.size() < 3)
        return;
    const Platform &plain = *measuredPlatforms[1];
    const Platform &bridged = *measuredPlatforms[2];
    std::printf("\naccessibility bridge at the first paint: %-12s %9s %8s %10s\n", "program", "extra ms", "widgets",
        "us/widget");
    for (const Program &program : programs) {
        if (program.argument)
            continue;
        const double extra = ms(bridged, program.name) - ms(plain, program.name);
        const double widgets = results[label(bridged, program)].widgets;
        std::printf("%40s %-12s %9.1f %8.0f %10.1f\n", "", program.name, extra, widgets,
            widgets > 0 ? extra * 1e3 / widgets : 0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool display = qEnvironmentVariableIsSet("DISPLAY");
    for (const Platform &platform : platforms)
        if (std::strcmp(platform.qpa, "xcb") != 0 || display)
            measuredPlatforms.push_back(&platform);
    benchmark::RegisterBenchmark("BM_Start", BM_Start)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();
    const int result = RunBenchmarks(argc, argv);
    printRatios();
    return result;
}
