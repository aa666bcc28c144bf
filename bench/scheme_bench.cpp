// Load and save of a large scheme, each next to a plain read or write of the
// same bytes, and the peak memory of a load.

#include "MemoryCounter.h"

#include "core/FileIO.h"
#include "core/Win1250.h"
#include "schemes/Scheme.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// About 2,000 elements (40 top-level, 49 children each... nested two deep)
// and 20,000 expressions with recommendations.
std::unique_ptr<TSchematOceniania> largeScheme()
{
    auto s = std::make_unique<TSchematOceniania>();
    s->name = ToWin1250(QStringLiteral("Kształcenie zintegrowane - schemat testowy"));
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
    for (int t = 1; t <= 40; ++t) {
        auto top = std::make_unique<TElementSch>();
        top->Numer = t;
        top->name = "Obszar " + std::to_string(t);
        for (int c = 1; c <= 49; ++c) {
            auto child = std::make_unique<TElementSch>();
            child->Numer = c;
            child->name = "Umiejętność " + std::to_string(c);
            child->scale = 1;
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
                e->grade = 1 + x % 6;
                e->text = sentence;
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

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    std::string bytes;
    std::unique_ptr<TSchematOceniania> scheme;

    Fixture()
    {
        scheme = largeScheme();
        bytes = SaveSchemeToBytes(*scheme);
        path = dir.filePath(QStringLiteral("duzy.smt"));
        WriteWholeFile(path, bytes);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainRead(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWholeFile(f.path));
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.bytes.size()));
}

void BM_SchemeLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        auto s = LoadSchemeFromBytes(ReadWholeFile(f.path));
        benchmark::DoNotOptimize(s);
        // Freeing the tree is not part of loading it.
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.bytes.size()));
}

// Peak heap bytes of one load (the file's bytes and the tree), as a multiple
// of the file size.
void BM_SchemeLoadPeakMemory(benchmark::State &state)
{
    Fixture &f = fixture();
    long long peak = 0;
    for (auto _ : state) {
        memcount::Measure measure;
        {
            auto s = LoadSchemeFromBytes(ReadWholeFile(f.path));
            benchmark::DoNotOptimize(s);
        }
        peak = std::max(peak, measure.peakBytes());
    }
    state.counters["file_MB"] = double(f.bytes.size()) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_over_file"] = double(peak) / double(f.bytes.size());
}

void BM_PlainWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString out = f.dir.filePath(QStringLiteral("plain.smt"));
    for (auto _ : state)
        WriteWholeFile(out, f.bytes);
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.bytes.size()));
}

void BM_SchemeSave(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString out = f.dir.filePath(QStringLiteral("saved.smt"));
    for (auto _ : state)
        WriteWholeFile(out, SaveSchemeToBytes(*f.scheme));
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.bytes.size()));
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeLoadPeakMemory)->Iterations(3);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeSave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
