// The group's undo history with the example class grown to 40 children: a
// tick undone and redone with the "&Oceny" tab painted after each, and the
// heap a full history of typical changes holds.

#include "BenchMain.h"
#include "ExampleClass.h"
#include "MemoryCounter.h"

#include "core/Heap.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/models/EditDispatch.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QUndoStack>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// The example class grown to 40 children.
bool OpenClassOf40(GroupDocument &doc, benchmark::State &state)
{
    // Any of the three failures skips the benchmark and returns false so the caller stops; the
    // front() call below needs a non-empty student list.
    if (!doc.load(ExampleClassPath()) || !doc.currentAssessment() || doc.group()->students.empty()) {
        state.SkipWithError("the example class is missing (build the default target first)");
        return false;
    }
    GrowClass(*doc.group(), 40);
    // Marks the grown class unmodified, so each benchmark starts from a document that counts as
    // saved.
    doc.setModified(false);
    doc.setCurrentStudent(doc.group()->students.front().get());
    doc.setCurrentElement(Richest(doc.currentAssessment()->elements));
    return true;
}

void BM_TickUndoneAndRedonePainted(benchmark::State &state)
{
    GroupDocument doc;
    EditDispatch dispatch(&doc);
    GradingTab tab(doc, dispatch);
    tab.resize(1140, 640);
    if (!OpenClassOf40(doc, state))
        return;
    tab.show();
    ExpressionListModel &list = *tab.expressionModel();
    const QModelIndex first = list.index(0);
    // The first sentence's tick is flipped once before timing so the history has a step; the loop
    // then undoes whenever it can and otherwise redoes.
    const bool ticked = first.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    list.setData(first, int(ticked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
    // Lets queued updates from the tick run before the timed loop.
    QCoreApplication::processEvents();
    QUndoStack &history = *doc.history();
    for (auto _ : state) {
        if (history.canUndo())
            history.undo();
        else
            history.redo();
        QCoreApplication::processEvents();
        // grab() renders the whole tab into a pixmap, so each iteration pays for a full paint
        // after the undo or redo.
        benchmark::DoNotOptimize(tab.grab());
    }
}

// 200 steps as a teacher makes them: ticks and unticks across the class,
// and every tenth step the fields of a child filled from the ticks.
void BM_HeapOfAFullHistory(benchmark::State &state)
{
    long long held = 0;
    for (auto _ : state) {
        // Loading and growing the class is kept out of the timing; only the 200 steps are timed.
        state.PauseTiming();
        GroupDocument doc;
        if (!OpenClassOf40(doc, state))
            return;
        TOcena *assessment = doc.currentAssessment();
        TOcenaElementSch *element = doc.currentElement();
        const auto &students = doc.group()->students;
        state.ResumeTiming();
        {
            memcount::Measure measure;
            for (int step = 0; step < 200; ++step) {
                // Students are taken in turn: with 40 children, each one is edited five times over
                // the 200 steps.
                TUczen *student = students[std::size_t(step) % students.size()].get();
                // Steps 9, 19, …, 199 fill fields (20 steps); the other 180 set ticks.
                if (step % 10 == 9) {
                    doc.fillCertificateFields(student, assessment, true);
                    continue;
                }
                std::vector<bool> ticks(element->expressions.size());
                for (std::size_t i = 0; i < ticks.size(); ++i)
                    ticks[i] = (i + std::size_t(step)) % 3 == 0;
                doc.setTicks(element, student, ticks);
            }
            // Read while the Measure is alive and the document with its full history still exists.
            held = memcount::current.load();
        }
        benchmark::DoNotOptimize(doc.history()->count());
    }
    state.counters["steps"] = 200;
    state.counters["held_KiB"] = double(held) / 1024.0;
}

} // namespace

BENCHMARK(BM_TickUndoneAndRedonePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeapOfAFullHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    ConfigureHeap();
    // Set before the QApplication is made, so widgets paint without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
