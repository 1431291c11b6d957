// A boss is lost when the barricades break while it walks: the waves go back past it.
#include "app/sim/SimSample.h"

namespace gravetap::app {

// A None event and a value outside the enum both leave the switch and give the empty view. The
// names are literals, so the view stays valid.
std::string_view EventName(SimEvent event) noexcept {
    switch (event) {
        case SimEvent::Hire:
            return "hire";
        case SimEvent::Upgrade:
            return "upgrade";
        case SimEvent::Wave10:
            return "wave10";
        case SimEvent::BossWon:
            return "boss_won";
        case SimEvent::BossLost:
            return "boss_lost";
        case SimEvent::Break:
            return "break";
        case SimEvent::Night:
            return "night";
        case SimEvent::End:
            return "end";
        case SimEvent::None:
            break;
    }
    return {};
}

// The span views _events, so the next call overwrites it. Readings must come in time order,
// because _highestWave carries over from call to call.
std::span<const SimEvent> MilestoneWatch::Between(const SimSample& before, const SimSample& now) {
    int count = 0;
    const auto add = [&](bool happened, SimEvent event) {
        if (happened && count < MostEvents) {
            _events[static_cast<std::size_t>(count++)] = event;
        }
    };
    add(now.hired > before.hired, SimEvent::Hire);
    add(now.offersBought > before.offersBought, SimEvent::Upgrade);
    add(now.bossesWon > before.bossesWon, SimEvent::BossWon);
    const bool broke = now.breaks > before.breaks;
    add(broke && before.boss, SimEvent::BossLost);
    add(broke, SimEvent::Break);
    // Integer division finds the crossing even when a reading skips the tenth wave: from 19 to 21
    // it compares 2 with 1. A jump over several tens tells one event.
    add(now.wave > _highestWave && now.wave / WavePeriod > _highestWave / WavePeriod, SimEvent::Wave10);
    add(now.nights > before.nights, SimEvent::Night);
    // A night sets the mark even when the wave fell, so the next cycle's tenth waves count again.
    if (now.wave > _highestWave || now.nights > before.nights) {
        _highestWave = now.wave;
    }
    return {_events.data(), static_cast<std::size_t>(count)};
}

}  // namespace gravetap::app
