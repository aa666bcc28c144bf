#pragma once

// Load and save of one of our files, each measured next to a plain read or
// write of the same bytes in the same run. A benchmark program builds a
// model, hands it over with its writer, and registers the runs below.

#include "BenchMain.h"
#include "MemoryCounter.h"

#include "core/FileIO.h"
#include "core/Heap.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

template <class Model>
struct SavedFile
{
    QTemporaryDir dir;
    QString path;
    std::string bytes;
    std::unique_ptr<Model> model;

    // save(model) returns the bytes of the file.
    template <class Save>
    SavedFile(std::unique_ptr<Model> m, Save save, const QString &name)
        : path(dir.filePath(name)), bytes(save(*m)), model(std::move(m))
    {
        werdana::WriteWholeFile(path, bytes);
    }

    std::int64_t size() const { return std::int64_t(bytes.size()); }
};

template <class Model>
void RunPlainRead(benchmark::State &state, const SavedFile<Model> &f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(werdana::ReadWholeFile(f.path));
    state.SetBytesProcessed(state.iterations() * f.size());
}

template <class Model>
void RunPlainWrite(benchmark::State &state, const SavedFile<Model> &f)
{
    const QString out = f.dir.filePath(QStringLiteral("plain.out"));
    for (auto _ : state)
        werdana::WriteWholeFile(out, f.bytes);
    state.SetBytesProcessed(state.iterations() * f.size());
}

// load(bytes) returns the model read; freeing it is not part of loading it.
template <class Model, class Load>
void RunLoad(benchmark::State &state, const SavedFile<Model> &f, Load load)
{
    for (auto _ : state) {
        auto model = load(werdana::ReadWholeFile(f.path));
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.size());
    state.counters["file_MB"] = double(f.size()) / 1e6;
}

// Peak heap bytes of one load (the file's bytes and the tree), also as a
// multiple of the file size.
template <class Model, class Load>
void RunLoadPeakMemory(benchmark::State &state, const SavedFile<Model> &f, Load load)
{
    long long peak = 0;
    for (auto _ : state) {
        memcount::Measure measure;
        {
            auto model = load(werdana::ReadWholeFile(f.path));
            benchmark::DoNotOptimize(model);
        }
        peak = std::max(peak, measure.peakBytes());
    }
    state.counters["file_MB"] = double(f.size()) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_over_file"] = double(peak) / double(f.size());
}

// save(model) returns the bytes to write.
template <class Model, class Save>
void RunSave(benchmark::State &state, const SavedFile<Model> &f, Save save)
{
    const QString out = f.dir.filePath(QStringLiteral("saved.out"));
    for (auto _ : state)
        werdana::WriteWholeFile(out, save(*f.model));
    state.SetBytesProcessed(state.iterations() * f.size());
}

// The programs tune their heap before anything else; so do the benchmarks
// of their files, to measure loads and saves as the programs run them.
#define WERDANA_FILE_BENCH_MAIN()                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        werdana::ConfigureHeap();                                                                                      \
        return RunBenchmarks(argc, argv);                                                                              \
    }
