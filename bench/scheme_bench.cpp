// Load and save of a large scheme, each next to a plain read or write of the
// same bytes, and the peak memory of a load.

#include "FileBench.h"

#include "core/FileIO.h"
#include "core/Win1250.h"
#include "schemes/Scheme.h"

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// About 2,000 elements (40 top-level, 49 children each... nested two deep)
// and 20,000 expressions with recommendations.
std::unique_ptr<TSchematOceniania> largeScheme()
{
    auto s = std::make_unique<TSchematOceniania>();
    s->name = ToWin1250(QStringLiteral("Kształcenie zintegrowane - schemat testowy"));
    // Three stages, numbered 1 to 3 and named "klasa 1" to "klasa 3", one per requirement below.
    for (int i = 1; i <= 3; ++i)
        s->stages.push_back(std::make_unique<TEtapKsztal>(i, "klasa " + std::to_string(i)));
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 1;
    scale->name = "opisowa";
    for (const char *g : {"celująco", "bardzo dobrze", "dobrze", "dostatecznie", "dopuszczająco", "niedostatecznie"})
        scale->grades.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf8(g))));
    s->scales.push_back(std::move(scale));
    const std::string sentence = ToWin1250(QStringLiteral(
        "$M czyta płynnie i ze zrozumieniem krótkie teksty, poprawnie odpowiada na pytania do tekstu[a/]."));
    const std::string advice = ToWin1250(QStringLiteral("Proszę codziennie czytać z dzieckiem przez kwadrans."));
    int expressionCount = 0;
    // 40 tops with 49 children each make 2,000 elements; 1,960 children at ten expressions each
    // make 19,600, so the 20,000 cap in the expression loop never stops it. Tops carry only
    // children.
    for (int t = 1; t <= 40; ++t) {
        auto top = std::make_unique<TElementSch>();
        top->Numer = t;
        top->name = "Obszar " + std::to_string(t);
        for (int c = 1; c <= 49; ++c) {
            auto child = std::make_unique<TElementSch>();
            child->Numer = c;
            child->name = "Umiejętność " + std::to_string(c);
            child->scale = 1;
            // Each child gets three requirements, requirement r tied to stage r.
            for (int r = 1; r <= 3; ++r) {
                auto req = std::make_unique<TWymaganieOczek>();
                req->Numer = r;
                req->stage = r;
                req->text = sentence;
                child->requirements.push_back(std::move(req));
            }
            for (int x = 1; x <= 10 && expressionCount < 20000; ++x, ++expressionCount) {
                auto e = std::make_unique<TWyrazenieOcen>();
                e->Numer = x;
                // For x = 1..10 the grades run 2,3,4,5,6,1,2,3,4,5 over the six-grade scale.
                e->grade = 1 + x % 6;
                e->text = sentence;
                // Parents' advice on odd x (five of ten); student advice unless x is a multiple of
                // 3 (seven of ten).
                if (x % 2)
                    e->parentsAdvice = advice;
                if (x % 3)
                    e->studentAdvice = advice;
                child->expressions.push_back(std::move(e));
            }
            top->children.push_back(std::move(child));
        }
        s->elements.push_back(std::move(top));
    }
    return s;
}

SavedFile<TSchematOceniania> &fixture()
{
    // Built and saved once, on first use, then shared by every benchmark in this file.
    static SavedFile<TSchematOceniania> f(largeScheme(), &SaveSchemeToBytes, QStringLiteral("duzy.smt"));
    return f;
}

void BM_PlainRead(benchmark::State &state)
{
    RunPlainRead(state, fixture());
}

void BM_SchemeLoad(benchmark::State &state)
{
    RunLoad(state, fixture(), &LoadSchemeFromBytes);
}

void BM_SchemeLoadAndFree(benchmark::State &state)
{
    for (auto _ : state) {
        // Each iteration reads the file itself, and the loaded model is destroyed at the end of
        // the iteration, so reading and freeing both fall inside the timing.
        auto model = LoadSchemeFromBytes(ReadWholeFile(fixture().path));
        benchmark::DoNotOptimize(model);
    }
}

void BM_SchemeLoadPeakMemory(benchmark::State &state)
{
    RunLoadPeakMemory(state, fixture(), &LoadSchemeFromBytes);
}

void BM_PlainWrite(benchmark::State &state)
{
    RunPlainWrite(state, fixture());
}

void BM_SchemeSave(benchmark::State &state)
{
    RunSave(state, fixture(), &SaveSchemeToBytes);
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeLoadAndFree)->Unit(benchmark::kMillisecond);
// Fixed three iterations; no unit is set, unlike the others.
BENCHMARK(BM_SchemeLoadPeakMemory)->Iterations(3);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeSave)->Unit(benchmark::kMillisecond);
WERDANA_FILE_BENCH_MAIN()
