/*
 * Keeps the record of a simulated run and writes it as text: a row for an event, then a two-line
 * summary. Observe compares neighbouring samples for the longest stretch without progress and the
 * highest wave, while Print stores first times and counts lost bosses as it writes. PrintSummary
 * joins both records with the last sample, so it is right only after the whole run has gone
 * through the other two.
 */
#include "app/sim/ProgressTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace gravetap::app {

// Drops the fraction and leaves the hours unpadded and unlimited: 3725.9 becomes 3725, which gives
// 1:02:05.
std::string ProgressTable::Clock(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// A wave counts as progress when it rises above the previous sample, not above the highest, so
// climbing back after a fall counts too.
void ProgressTable::Observe(const SimSample& before, const SimSample& now) noexcept {
    const bool progressed = now.wave > before.wave || now.hired > before.hired || now.upgrades > before.upgrades;
    const double stall = now.timeSeconds - _lastProgress;
    // Measured before _lastProgress moves, so the stretch that this sample ends is counted whole:
    // progress at 100 s and next at 160 s gives 60. Of equal stretches the earliest is kept.
    if (stall > _longestStall) {
        _longestStall = stall;
        _longestStallEnd = now.timeSeconds;
    }
    if (progressed) {
        _lastProgress = now.timeSeconds;
    }
    _highestWave = std::max(_highestWave, now.wave);
}

std::optional<double> ProgressTable::FirstTime(SimEvent event) const noexcept {
    switch (event) {
        case SimEvent::Hire:
            return _firstHire;
        case SimEvent::BossWon:
            return _firstBossWon;
        case SimEvent::Night:
            return _firstNight;
        // The other events have no stored time, so they give nothing even after Print has written
        // them.
        default:
            return std::nullopt;
    }
}

void ProgressTable::Print(SimEvent event, const SimSample& sample) {
    std::string what;
    switch (event) {
        case SimEvent::Hire:
            // Only the first hire gets a row; boss wins and nights below are written each time,
            // but store only their first time.
            if (_firstHire) {
                return;
            }
            _firstHire = sample.timeSeconds;
            what = "first hire";
            break;
        case SimEvent::Wave10:
            what = fmt::format("wave {}", sample.wave);
            break;
        case SimEvent::BossWon:
            if (!_firstBossWon) {
                _firstBossWon = sample.timeSeconds;
            }
            what = "boss beaten";
            break;
        case SimEvent::BossLost:
            // The summary takes its count of lost bosses from here, not from the sample, so each
            // loss has to pass through Print.
            ++_bossesLost;
            what = "boss lost";
            break;
        case SimEvent::Break:
            what = "barricades broken";
            break;
        case SimEvent::Night:
            if (!_firstNight) {
                _firstNight = sample.timeSeconds;
            }
            what = fmt::format("night {} taken", sample.nights);
            break;
        default:
            return;
    }
    // The dps column is roster and tap damage together. Four significant digits keep big numbers
    // inside their columns: 1234567 prints as 1.235e+06.
    _out << fmt::format("{:>9}  {:<18} wave {:>5}  dps {:>11.4g}  gold {:>11.4g}  hired {}  medals {:.4g}\n",
                        Clock(sample.timeSeconds), what, sample.wave, sample.rosterDps + sample.tapDps, sample.gold,
                        sample.hired, sample.medals);
}

void ProgressTable::PrintSummary(const SimSample& last, unsigned long long seed) {
    const auto when = [](const std::optional<double>& time) { return time ? Clock(*time) : std::string("never"); };
    _out << fmt::format("{:>9}  end: wave {} (highest {}), {} hired, {} upgrades, {} nights, {:.6g} medals, "
                        "{} breaks, {} bosses beaten, {} lost, {:.6g} gold earned\n",
                        Clock(last.timeSeconds), last.wave, _highestWave, last.hired, last.upgrades, last.nights,
                        last.medals, last.breaks, last.bossesWon, _bossesLost, last.goldEarned);
    _out << fmt::format("first hire {}, first boss beaten {}, first night {}; longest stretch without progress "
                        "{} (ending at {}); seed {}\n",
                        when(_firstHire), when(_firstBossWon), when(_firstNight), Clock(_longestStall),
                        Clock(_longestStallEnd), seed);
}

}  // namespace gravetap::app
