// The recovery copy of the example class grown to 40 children with every
// certificate text filled: what a change costs the window's thread, what
// the copy costs when its timer fires, the background write, and reading
// the copies back at start.

#include "BenchMain.h"
#include "ExampleClass.h"

#include "core/Heap.h"
#include "core/Support.h"
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "group/RecoveryCopy.h"
#include "group/RecoveryFile.h"
#include "group/RecoveryStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// The example class grown to 40 children, each with the ticks of one of the
// first ones and its five descriptive fields filled from them.
bool OpenFullClass(GroupDocument &doc, benchmark::State &state)
{
    if (!doc.load(ProgramDataFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn")) || !doc.currentAssessment()
        || doc.group()->students.empty()) {
        state.SkipWithError("the example class is missing (build the example_group target first)");
        return false;
    }
    TWerdana &group = *doc.group();
    GrowClass(group, 40);
    for (auto &student : group.students)
        for (auto &assessment : group.assessments)
            doc.fillCertificateFields(student.get(), assessment.get(), true);
    return true;
}

// A tick as the grading view makes it, with the copy listening: the
// change itself and the copy's share (arming its timer).
void BM_TickWithTheCopyListening(benchmark::State &state)
{
    QTemporaryDir folder;
    GroupDocument doc;
    if (!OpenFullClass(doc, state))
        return;
    RecoveryCopy copy(doc, folder.path());
    TOcenaElementSch *element = Richest(doc.currentAssessment()->elements);
    if (!element || element->expressions.empty()) {
        state.SkipWithError("the example class has no sentences");
        return;
    }
    TUczen *student = doc.group()->students.front().get();
    const std::size_t count = element->expressions.size();
    std::vector<bool> ticks(count, false);
    std::size_t i = 0;
    for (auto _ : state) {
        ticks[i % count] = !ticks[i % count];
        doc.setTicks(element, student, ticks);
        ++i;
    }
}

// What the window's thread does when the copy's timer fires: the group
// serialised by the group file writer, with the copy's head.
void BM_CopySerialisedOnTheWindowThread(benchmark::State &state)
{
    GroupDocument doc;
    if (!OpenFullClass(doc, state))
        return;
    RecoveryHead head;
    head.groupPath = doc.path();
    head.written = QDateTime::currentDateTime();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = EncodeRecoveryFile(head, SaveGroupToBytes(*doc.group()));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(size);
}

// The background thread's write: a new private file, synced, renamed.
void BM_CopyWrittenInTheBackground(benchmark::State &state)
{
    QTemporaryDir folder;
    GroupDocument doc;
    if (!OpenFullClass(doc, state))
        return;
    RecoveryHead head;
    head.groupPath = doc.path();
    head.written = QDateTime::currentDateTime();
    const std::string bytes = EncodeRecoveryFile(head, SaveGroupToBytes(*doc.group()));
    const QString path = folder.filePath(QStringLiteral("kopia.wdr"));
    for (auto _ : state)
        WritePrivateFileAtomically(path, bytes);
    state.counters["bytes"] = double(bytes.size());
}

// The start's look for copies: the folder listed, the copy read as a group
// file and its group file compared.
void BM_CopyFoundAndReadAtStart(benchmark::State &state)
{
    QTemporaryDir folder;
    GroupDocument doc;
    if (!OpenFullClass(doc, state))
        return;
    RecoveryHead head;
    head.groupPath = doc.path();
    head.written = QDateTime::currentDateTime();
    WritePrivateFileAtomically(folder.filePath(QStringLiteral("kopia.wdr")),
        EncodeRecoveryFile(head, SaveGroupToBytes(*doc.group())));
    const RecoveryStore store(folder.path());
    for (auto _ : state) {
        const std::vector<RecoveryEntry> entries = store.list();
        if (entries.size() != 1 || !entries.front().group) {
            state.SkipWithError("the copy was not read back");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_TickWithTheCopyListening)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopySerialisedOnTheWindowThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWrittenInTheBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFoundAndReadAtStart)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ConfigureHeap();
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
