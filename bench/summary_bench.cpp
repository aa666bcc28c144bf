// The "&Zestawienie" tab with the example class: "Twórz zestawienie" for a
// student with every expression of every element ticked and every item of
// both lists chosen, the memo painted after it; and one drag step of the
// page area chooser, painted.

#include "BenchMain.h"

#include "certificate/ui/TWyborObszaru.h"
#include "core/Heap.h"
#include "core/Messages.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/summary/SummaryTab.h"
#include "printing/TRvProject.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

QString ExampleClassPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples/Przykładowa klasa 2b.wdn"));
}

// Ticks everything for one student only. It reuses the student's assignment found by
// FindAssignment or appends a new one. It marks the assignment assessed and replaces its ticks
// with every expression index. Other students' assignments stay as loaded.
void TickEverything(TList<TOcenaElementSch> &elements, std::int32_t student)
{
    for (auto &element : elements) {
        TPrzypisanieOcen *assignment = FindAssignment(*element, student);
        if (!assignment) {
            auto made = std::make_unique<TPrzypisanieOcen>();
            made->Numer = NextNumer(element->assignments);
            made->student = student;
            assignment = made.get();
            element->assignments.push_back(std::move(made));
        }
        assignment->state = StateAssessed;
        assignment->ticks.clear();
        for (std::int32_t i = 0; i < std::int32_t(element->expressions.size()); ++i)
            assignment->ticks.push_back(i);
        TickEverything(element->children, student);
    }
}

void BM_CreateSummaryWithEveryTick(benchmark::State &state)
{
    GroupDocument document;
    if (!document.load(ExampleClassPath()) || !document.currentAssessment() || document.group()->students.empty()) {
        state.SkipWithError("the example class is missing (build the default target first)");
        return;
    }
    // Uses the first student of the loaded class; the empty check above guarantees there is one.
    TUczen *student = document.group()->students.front().get();
    TickEverything(document.currentAssessment()->elements, student->Numer);
    document.setCurrentStudent(student);
    TRvProject project;
    SummaryTab tab(document, project);
    tab.resize(1000, 600);
    tab.show();
    // Chooses every item of both lists, so the summary has as much text as the tab can produce.
    tab.setChoice(SummaryChoice::all());
    // Any message raised during the run is answered Yes without waiting for a user. The previous
    // hook is put back after the counters are read.
    const MessageHook previous = SetMessageHook(
        [](const QString &, const QString &, MessageKind, MessageButtons, MessageResult) { return MessageResult::Yes; });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Each iteration builds the summary again and repaints the memo synchronously, so the text
        // layout and paint are timed together.
        tab.createSummary();
        tab.memo()->viewport()->repaint();
    }
    // Line count of the last summary built.
    state.counters["lines"] = double(tab.memo()->blockCount());
    SetMessageHook(previous);
}

void BM_AreaChooserDragStep(benchmark::State &state)
{
    TWyborObszaru chooser;
    chooser.resize(300, 424);
    // The selection edges are given in units that the corner below scales by 300/210 horizontally
    // and 424/297 vertically.
    chooser.setSelRight(190);
    chooser.setSelBottom(277);
    chooser.setSelLeft(20);
    chooser.setSelTop(20);
    chooser.show();
    QCoreApplication::processEvents();
    // Delivers each mouse event synchronously. Moves report NoButton as the changed button, while
    // press and release report LeftButton. buttons is the state held during the event.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, chooser.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&chooser, &event);
    };
    // Grab the bottom-right corner.
    const QPointF corner(190 * 300 / 210.0, 277 * 424 / 297.0);
    // The corner works out to (190·300/210, 277·424/297) ≈ (271.4, 395.5). It is hovered, then
    // pressed, before timing starts, so only drag moves are timed.
    send(QEvent::MouseMove, corner, Qt::NoButton);
    send(QEvent::MouseButtonPress, corner, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // The offset cycles with step. Step 45, for example, moves by (5, 15), so the dragged
        // corner stays within 39 by 29 pixels of where it was grabbed.
        send(QEvent::MouseMove, corner - QPointF(step % 40, step % 30), Qt::LeftButton);
        chooser.repaint();
        ++step;
    }
    // Releases after timing so the chooser does not stay in the dragging state.
    send(QEvent::MouseButtonRelease, corner, Qt::NoButton);
}

} // namespace

BENCHMARK(BM_CreateSummaryWithEveryTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaChooserDragStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    ConfigureHeap();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
