// Statistics of the example class grown to 40 children, every child ticked
// in every expression of every element: choosing the root's first element
// on the "&Statystyka" tab (counted and the tab painted whole), and the
// element list of the whole group that the statistics printout reads.

#include "BenchMain.h"

#include "core/Heap.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/statistics/StatisticsTab.h"
#include "mainwindow/statistics/models/StatisticsModel.h"
#include "printing/statistics/ElementStatistics.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// Resolves the example class beside the benchmark's own executable rather than the working
// directory, so the file must have been copied there first, as the skip message in OpenFullClass
// says.
QString ExampleClassPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples/Przykładowa klasa 2b.wdn"));
}

// Adds up the expressions of every element at every depth. For example, a root element with 3
// expressions and one child with 2 gives 5.
int CountExpressions(const TList<TOcenaElementSch> &elements)
{
    int count = 0;
    for (const auto &element : elements)
        count += int(element->expressions.size()) + CountExpressions(element->children);
    return count;
}

// For every element at every depth, each student of the group gets one new assignment in which
// every expression index from 0 to size minus 1 is ticked.
void TickEverything(TList<TOcenaElementSch> &elements, const TWerdana &group)
{
    for (auto &element : elements) {
        // Clearing first keeps one assignment per student, even for elements the example file had
        // already assessed.
        element->assignments.clear();
        for (const auto &student : group.students) {
            auto assignment = std::make_unique<TPrzypisanieOcen>();
            assignment->Numer = NextNumer(element->assignments);
            assignment->student = student->Numer;
            for (std::int32_t i = 0; i < std::int32_t(element->expressions.size()); ++i)
                assignment->ticks.push_back(i);
            element->assignments.push_back(std::move(assignment));
        }
        TickEverything(element->children, group);
    }
}

// The example class with 40 children, every one ticked everywhere.
bool OpenFullClass(GroupDocument &doc, benchmark::State &state)
{
    if (!doc.load(ExampleClassPath()) || !doc.currentAssessment() || doc.group()->students.empty()) {
        state.SkipWithError("the example class is missing (build the default target first)");
        return false;
    }
    TWerdana &group = *doc.group();
    const std::size_t original = group.students.size();
    // Pads the class to 40 by copying personal data in a cycle. With 25 students, i runs 25..39
    // and copies students 0..14. A class of 40 or more gets no copies. The modulo cannot divide by
    // zero, because an empty class was rejected above.
    for (std::size_t i = original; i < 40; ++i) {
        std::unique_ptr<TUczen> copy = AddStudent(group);
        copy->personal = group.students[i % original]->personal;
        group.students.push_back(std::move(copy));
    }
    // Ticking comes after the padding so that the copied students get assignments too.
    TickEverything(doc.currentAssessment()->elements, group);
    state.counters["students"] = double(group.students.size());
    state.counters["expressions"] = CountExpressions(doc.currentAssessment()->elements);
    return true;
}

void BM_ChooseFirstElementOnTheTab(benchmark::State &state)
{
    GroupDocument doc;
    StatisticsTab tab(doc);
    tab.resize(1140, 640);
    if (!OpenFullClass(doc, state))
        return;
    tab.show();
    // Lets the shown tab lay out and paint once, so that cost of the first show stays out of the
    // timed loop.
    QCoreApplication::processEvents();
    const TOcenaElementSch *first = doc.currentAssessment()->elements[0].get();
    for (auto _ : state) {
        // Each iteration selects the same element again. grab() renders the whole tab into a
        // pixmap, so both the counting and the painting are timed.
        tab.selectElement(first);
        benchmark::DoNotOptimize(tab.grab());
    }
    // Read after the loop, so they describe the table of the last selection.
    state.counters["rows"] = double(tab.model()->rowCount());
    state.counters["columns"] = double(tab.model()->columnCount());
}

void BM_ElementStatsOfTheWholeGroup(benchmark::State &state)
{
    GroupDocument doc;
    if (!OpenFullClass(doc, state))
        return;
    std::size_t entries = 0;
    for (auto _ : state) {
        // The whole group's list is rebuilt on every iteration. entries keeps the size from the
        // last build for the counter.
        const std::vector<TElementStat> stats = BuildElementStats(*doc.currentAssessment(), 0);
        entries = stats.size();
        benchmark::DoNotOptimize(stats.data());
    }
    state.counters["elements"] = double(entries);
}

} // namespace

BENCHMARK(BM_ChooseFirstElementOnTheTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementStatsOfTheWholeGroup)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    ConfigureHeap();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
