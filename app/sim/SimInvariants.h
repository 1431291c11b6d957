// What must hold in every run of the built-in player: progress when it taps (a wave past the first
// within the first minutes), no negative amount, and time that only moves forward. The first
// breach of each is kept for the report.
#pragma once

#include <string>
#include <vector>

#include "app/sim/SimSample.h"

namespace gravetap::app {

class SimInvariants {
public:
    /// A tapping player is past the first wave by then.
    static constexpr double ProgressDeadlineSeconds = 180.0;

    explicit SimInvariants(double tapsPerSecond) noexcept : _taps(tapsPerSecond > 0.0) {}

    /// `gameTime`: the game's own clock, which must not go back either.
    void Check(const SimSample& before, const SimSample& now, double gameTimeBefore, double gameTime);
    [[nodiscard]] const std::vector<std::string>& Breaches() const noexcept { return _breaches; }

private:
    void Breach(bool& reported, std::string message);

    bool _taps;
    bool _progressChecked = false;
    bool _negativeReported = false;
    bool _timeReported = false;
    bool _progressReported = false;
    std::vector<std::string> _breaches;
};

}  // namespace gravetap::app
