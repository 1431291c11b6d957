// Limits of offline progress and time travel: how many waves one calculation may pass, the shortest
// and longest time a wave's kill is charged (as big numbers for the offline arithmetic) and the
// longest absence paid.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/config/ConfigReader.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"

namespace gravetap::config {

class OfflineAndTimeTravelSettings {
public:
    int maxWavesToPass = 0;    ///< most waves one offline or time-travel calculation may pass
    int _minKillTimeInt = 1;   ///< seconds: the shortest time a wave's kill is charged
    int _maxKillTimeInt = 1;   ///< seconds: the longest kill for which a wave still counts as passed
    int maxOfflineHours = 72;  ///< hours: the longest time away paid; a time travel pays its whole span

    /// The largest `maxOfflineHours` accepted: a leap year.
    static constexpr int MostOfflineHours = 24 * 366;

    /// `_minKillTimeInt` as a big number, made on the first call; the same object on every later one.
    [[nodiscard]] const bignum::InfInt& MinKillTime() const;
    /// `_maxKillTimeInt` as a big number, made on the first call; the same object on every later one.
    [[nodiscard]] const bignum::InfInt& MaxKillTime() const;

    /// `maxOfflineHours` as a span.
    [[nodiscard]] engine::TimeSpan MaxOfflineSpan() const noexcept {
        return engine::TimeSpan::FromTicks(std::int64_t{maxOfflineHours} * engine::TimeSpan::TicksPerHour);
    }

    [[nodiscard]] static OfflineAndTimeTravelSettings Read(const engine::ConfigReader& reader);

private:
    mutable std::optional<bignum::InfInt> _minKillTime;
    mutable std::optional<bignum::InfInt> _maxKillTime;
};

}  // namespace gravetap::config
