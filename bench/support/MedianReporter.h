// The console report as usual, plus the median of every repeated benchmark, kept so that a program
// can close with a table of ratios against a baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gravetap::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Median {
        double time = 0;     ///< in the benchmark's own unit
        double counter = 0;  ///< the counter named at construction (allocations), 0 when absent
    };

    MedianReporter(std::string counterName, bool useRealTime)
        : _counterName(std::move(counterName)), _useRealTime(useRealTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") {
                continue;
            }
            const auto counter = run.counters.find(_counterName);
            _medians[run.run_name.function_name][run.run_name.args] = {
                _useRealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime(),
                counter == run.counters.end() ? 0.0 : counter->second.value};
        }
    }

    /// The median of the benchmark `name` with the argument text `args` ("" for none), or null.
    [[nodiscard]] const Median* Find(const std::string& name, const std::string& args = {}) const {
        const auto family = _medians.find(name);
        if (family == _medians.end()) {
            return nullptr;
        }
        const auto found = family->second.find(args);
        return found == family->second.end() ? nullptr : &found->second;
    }

private:
    std::string _counterName;
    bool _useRealTime;
    std::map<std::string, std::map<std::string, Median>> _medians;
};

/// Runs the registered benchmarks through a MedianReporter, then prints the closing table.
inline int RunWithSummary(int argc, char** argv, MedianReporter& reporter,
                          const std::function<void(const MedianReporter&)>& printSummary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace gravetap::bench
