// The grading view with the example class: one tick (stored, the check list,
// the recommendations and the tree's picture brought up to date, then the
// whole tab painted), and "Wypełnij pola Werdana" for every student of a
// class of 40.

#include "BenchMain.h"
#include "ExampleClass.h"

#include "core/Heap.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/models/EditDispatch.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/grading/models/RecommendationsModel.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

bool OpenExample(GroupDocument &doc, benchmark::State &state)
{
    if (!doc.load(ExampleClassPath())) {
        state.SkipWithError("the example class is missing (build the default target first)");
        return false;
    }
    if (!doc.currentAssessment() || doc.group()->students.empty()) {
        state.SkipWithError("the example class has no assessment or no student");
        return false;
    }
    doc.setCurrentStudent(doc.group()->students.front().get());
    doc.setCurrentElement(Richest(doc.currentAssessment()->elements));
    return true;
}

// What the views read when they repaint after a tick: every sentence's
// text, tick, colour and place, the recommendations, the node's picture.
void ReadLikeTheViews(const ExpressionListModel &list, const RecommendationsModel &advice, const SchemeTreeModel &tree,
    const TOcenaElementSch *element)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        const QModelIndex i = list.index(r);
        for (int role : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(Qt::BackgroundRole),
                 int(ExpressionListModel::TickOrderRole)})
            benchmark::DoNotOptimize(i.data(role));
    }
    for (int r = 0; r < advice.rowCount(); ++r)
        for (int c = 0; c < advice.rowCount(advice.index(r, 0)); ++c)
            benchmark::DoNotOptimize(advice.index(c, 0, advice.index(r, 0)).data());
    benchmark::DoNotOptimize(tree.indexOf(element).data(Qt::DecorationRole));
}

void BM_OneTickInTheModels(benchmark::State &state)
{
    GroupDocument doc;
    if (!OpenExample(doc, state))
        return;
    SchemeTreeModel tree(doc);
    ExpressionListModel list(doc);
    RecommendationsModel advice(doc);
    int row = 0;
    for (auto _ : state) {
        const QModelIndex i = list.index(row);
        const bool ticked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        list.setData(i, int(ticked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
        ReadLikeTheViews(list, advice, tree, doc.currentElement());
        row = (row + 1) % list.rowCount();
    }
    state.counters["sentences"] = double(list.rowCount());
}

// The same tick seen by the teacher: the "&Oceny" tab at the size it has
// in a 1366 x 768 window, painted whole after the tick.
void BM_OneTickPaintedInTheTab(benchmark::State &state)
{
    GroupDocument doc;
    EditDispatch dispatch(&doc);
    GradingTab tab(doc, dispatch);
    tab.resize(1140, 640);
    if (!OpenExample(doc, state))
        return;
    tab.show();
    QCoreApplication::processEvents();
    ExpressionListModel &list = *tab.expressionModel();
    int row = 0;
    for (auto _ : state) {
        const QModelIndex i = list.index(row);
        const bool ticked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        list.setData(i, int(ticked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(tab.grab());
        row = (row + 1) % list.rowCount();
    }
    state.counters["sentences"] = double(list.rowCount());
}

void BM_FillFieldsForAClassOf40(benchmark::State &state)
{
    GroupDocument doc;
    if (!OpenExample(doc, state))
        return;
    GrowClass(*doc.group(), 40);
    TOcena *assessment = doc.currentAssessment();
    long long sentences = 0;
    for (auto _ : state) {
        sentences = 0;
        for (auto &student : doc.group()->students)
            sentences += doc.fillCertificateFields(student.get(), assessment, true);
    }
    state.counters["students"] = double(doc.group()->students.size());
    state.counters["sentences"] = double(sentences);
}

} // namespace

BENCHMARK(BM_OneTickInTheModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneTickPaintedInTheTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFieldsForAClassOf40)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ConfigureHeap();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
