// What a run of the built-in player is told: how long to play, how it taps and buys, where its
// samples go, and the game session it plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/session/GameSession.h"

namespace gravetap::app {

/// How the player spends its gold.
enum class SimStrategyKind {
    BestValue,  ///< what adds the most damage per second per gold
    Cheapest,   ///< the cheapest purchase that adds damage
    Idle,       ///< buys nothing
};

struct SimOptions {
    /// The session played; its data folder is replaced by a scratch folder of the run's own.
    SessionOptions session;
    /// Simulated seconds to play.
    double lengthSeconds = 3600.0;
    /// Seeds the game's randomness; a random seed (printed) when not given.
    std::optional<std::uint64_t> seed;
    /// Where the simulated clock starts, milliseconds since 1970; a fixed day when not given, so
    /// that a seed repeats a run exactly.
    std::optional<std::int64_t> startUnixMilliseconds;
    /// The samples as CSV; none when empty.
    std::filesystem::path csvFile;
    /// Simulated seconds between two samples.
    double sampleSeconds = 10.0;
    /// Taps on the zombies a second at most; 0 never taps.
    double tapsPerSecond = 5.0;
    SimStrategyKind strategy = SimStrategyKind::BestValue;
    /// A data folder whose saves the run starts from; they are copied, never changed.
    std::optional<std::filesystem::path> profileDir;
};

}  // namespace gravetap::app
