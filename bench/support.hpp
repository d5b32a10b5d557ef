#pragma once

#include <benchmark/benchmark.h>

#include "support/test_run.hpp"

namespace engine {

/// How many times operator new has been called.
std::size_t AllocationCount();

/// A run with an empty scene, for the length of one benchmark.
struct BenchRun {
    BenchRun() { Log::SetPrintLevel(LogLevel::Warning); }

    TemporaryFolder saveFolder;
    Runtime runtime{TestRunOptions(saveFolder.Path())};
};

/// Times `step`, and reports how often it allocates as the counter "allocations".
template <class F>
void Measure(benchmark::State& state, F step) {
    const std::size_t before = AllocationCount();
    for (auto _ : state) step();
    const auto made = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace engine
