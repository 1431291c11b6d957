// What automation reads about the sound: the two switches, the music, how many sources play now
// (on the simulated clock) and the mixer's two group volumes.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::app {

class GameSession;

[[nodiscard]] nlohmann::ordered_json DescribeSound(GameSession& session);

}  // namespace gravetap::app
