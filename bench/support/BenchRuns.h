// What the game's benchmark programs share: five runs reported by their median on the wall clock,
// and the note that a sanitizer build cannot count allocations.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

#include "tests/support/AllocationCounter.h"

namespace gravetap::bench {

inline void MedianOfFiveRuns(benchmark::internal::Benchmark* benchmark, benchmark::TimeUnit unit) {
    benchmark->Repetitions(5)->ReportAggregatesOnly(true)->Unit(unit)->UseRealTime();
}

inline void NoteUncountedAllocations() {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        std::printf("(sanitizer build: operator new is not counted)\n");
    }
}

}  // namespace gravetap::bench
