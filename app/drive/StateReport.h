// What automation can read about a running game, as JSON: the clock, the screen, the open windows
// (object names, in opening order), the wave generator, the barricades, the currencies, the roster
// of fighters, every zombie on the field, the widget tree (texts, visibility, screen rectangles,
// buttons) and the scene objects outside the interface; the boosts, the night, the shop, the
// collection, the ads and the sound are read without changing anything.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::app {

class GameSession;

[[nodiscard]] nlohmann::ordered_json DescribeClock(const GameSession& session);
[[nodiscard]] nlohmann::ordered_json DescribeState(GameSession& session);

}  // namespace gravetap::app
