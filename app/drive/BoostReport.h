// What automation reads about the boosts and the night: every boost timer with the time it has left
// and, for the night, its stage, offer, lock and the medals it would pay now.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::boosts {
class TimersManager;
}  // namespace gravetap::boosts

namespace gravetap::root {
class GameInstaller;
}  // namespace gravetap::root

namespace gravetap::app {

/// Tank, HandDD, Night, Likes in that order; the tank and likes runs with their history's length.
[[nodiscard]] nlohmann::ordered_json DescribeTimers(boosts::TimersManager& timers);
[[nodiscard]] nlohmann::ordered_json DescribeNight(root::GameInstaller& game);
/// The night lock's time left, seconds; 0 when none runs.
[[nodiscard]] double NightLockSeconds(boosts::TimersManager& timers);

}  // namespace gravetap::app
