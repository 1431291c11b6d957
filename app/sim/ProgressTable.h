// The progress table printed while the built-in player runs: one line per milestone, simulated time
// first, and a summary at the end with the longest stretch without progress (no new wave, hire or
// upgrade).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/sim/SimSample.h"

namespace gravetap::app {

class ProgressTable {
public:
    /// Prints to `out`, which must outlive this.
    explicit ProgressTable(std::ostream& out) noexcept : _out(out) {}

    /// Every reading, so that the stretches without progress are measured.
    void Observe(const SimSample& before, const SimSample& now) noexcept;
    /// A milestone's line; a hire gets one only the first time.
    void Print(SimEvent event, const SimSample& sample);
    void PrintSummary(const SimSample& last, unsigned long long seed);

    [[nodiscard]] double LongestStallSeconds() const noexcept { return _longestStall; }
    [[nodiscard]] std::optional<double> FirstTime(SimEvent event) const noexcept;

    /// h:mm:ss.
    [[nodiscard]] static std::string Clock(double seconds);

private:
    std::ostream& _out;
    double _lastProgress = 0.0;
    double _longestStall = 0.0;
    double _longestStallEnd = 0.0;
    std::optional<double> _firstHire;
    std::optional<double> _firstBossWon;
    std::optional<double> _firstNight;
    int _highestWave = 0;
    int _bossesLost = 0;
};

}  // namespace gravetap::app
