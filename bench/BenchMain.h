#pragma once

// The part of a benchmark program's main that every program shares: the
// programs set up what they need first (heap, GUI), then hand over here.

#include <benchmark/benchmark.h>

inline int RunBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
