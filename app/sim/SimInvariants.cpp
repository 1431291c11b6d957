/*
 * Compares two neighbouring readings and collects a message for each rule they break. Check makes
 * the tests and passes failures to Breach, where a flag per rule lets one message through. The
 * list therefore holds three at most, however long the run.
 */
#include "app/sim/SimInvariants.h"

#include <fmt/format.h>

#include <utility>

#include "app/sim/ProgressTable.h"

namespace gravetap::app {

void SimInvariants::Breach(bool& reported, std::string message) {
    if (!reported) {
        reported = true;
        _breaches.push_back(std::move(message));
    }
}

void SimInvariants::Check(const SimSample& before, const SimSample& now, double gameTimeBefore, double gameTime) {
    const std::string at = ProgressTable::Clock(now.timeSeconds);
    if (now.gold < 0.0 || now.goldEarned < 0.0 || now.medals < 0.0 || now.gasoline < 0.0) {
        Breach(_negativeReported, fmt::format("at {}: a negative amount (gold {}, earned {}, medals {}, gasoline {})",
                                              at, now.gold, now.goldEarned, now.medals, now.gasoline));
    }
    // Equal times pass: a tick in which the game time stands still is no breach.
    if (now.timeSeconds < before.timeSeconds || gameTime < gameTimeBefore) {
        Breach(_timeReported, fmt::format("at {}: time went back (clock {} s to {} s, game time {} s to {} s)", at,
                                          before.timeSeconds, now.timeSeconds, gameTimeBefore, gameTime));
    }
    // Judged once, at the first reading from 180 s on; a return to wave 1 after that is not a
    // breach.
    if (_taps && !_progressChecked && now.timeSeconds >= ProgressDeadlineSeconds) {
        _progressChecked = true;
        if (now.wave <= 1) {
            Breach(_progressReported, fmt::format("at {}: no progress, still at wave {} while tapping", at, now.wave));
        }
    }
}

}  // namespace gravetap::app
