#include "app/sim/NightJudge.h"

namespace gravetap::app {

bool NightJudge::ShouldTakeNight(double medalsHeld, double medalsForNight, double perMedal,
                                 double dpsNow) const noexcept {
    // Until the window is full the growth is not known.
    if (!_dps.IsFull() || medalsForNight <= 0.0) {
        return false;
    }
    const double gain = (1.0 + (medalsHeld + medalsForNight) * perMedal) / (1.0 + medalsHeld * perMedal);
    const double before = _dps.Oldest().value;
    const double growth = before > 0.0 ? dpsNow / before : gain;
    return gain >= MinimumGain && gain >= growth;
}

}  // namespace gravetap::app
