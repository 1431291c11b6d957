#include "app/sim/NightJudge.h"

#include <cstddef>

namespace gravetap::app {

void NightJudge::Record(double timeSeconds, double dps) noexcept {
    if (timeSeconds < _nextAt) {
        return;
    }
    _dps[static_cast<std::size_t>(_next)] = dps;
    _next = (_next + 1) % Slots;
    if (_count < Slots) {
        ++_count;
    }
    _nextAt = timeSeconds + WindowSeconds / Slots;
}

void NightJudge::Forget() noexcept {
    _count = 0;
    _next = 0;
    _nextAt = 0.0;
}

bool NightJudge::ShouldTakeNight(double medalsHeld, double medalsForNight, double perMedal,
                                 double dpsNow) const noexcept {
    // Until the window is full the growth is not known.
    if (_count < Slots || medalsForNight <= 0.0) {
        return false;
    }
    const double gain = (1.0 + (medalsHeld + medalsForNight) * perMedal) / (1.0 + medalsHeld * perMedal);
    // The oldest kept value is the next to be overwritten.
    const double before = _dps[static_cast<std::size_t>(_next)];
    const double growth = before > 0.0 ? dpsNow / before : gain;
    return gain >= MinimumGain && gain >= growth;
}

}  // namespace gravetap::app
