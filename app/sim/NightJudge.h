// When the built-in player takes a night: once the medals it pays would raise the damage by more
// than the last minutes of play did (and by a quarter at least), since a night gives back what was
// bought but keeps the medals. A stall (waves no longer passed, gold no longer rising) thus ends in
// a night as soon as one pays anything worth the reset.
#pragma once

#include "app/sim/RecentValues.h"

namespace gravetap::app {

class NightJudge {
public:
    /// How far back the damage's growth is measured.
    static constexpr double WindowSeconds = 300.0;
    /// The least raise of the damage worth a night.
    static constexpr double MinimumGain = 1.25;

    /// The damage per second at `timeSeconds`.
    void Record(double timeSeconds, double dps) noexcept { _dps.Record(timeSeconds, dps); }
    /// After a night the damage starts over: its history is forgotten.
    void Forget() noexcept { _dps.Forget(); }
    /// `perMedal`: the fraction of the damage one medal adds.
    [[nodiscard]] bool ShouldTakeNight(double medalsHeld, double medalsForNight, double perMedal,
                                       double dpsNow) const noexcept;

private:
    RecentValues _dps{WindowSeconds};
};

}  // namespace gravetap::app
