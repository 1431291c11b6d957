// What automation can read about a running game, as JSON: the clock, the screen, the open windows
// (object names, in opening order), the wave generator, the barricades, the currencies, the roster
// of fighters, every zombie on the field, the widget tree (texts, visibility, screen rectangles,
// buttons) and the scene objects outside the interface; the boosts, the night, the shop, the
// collection, the ads, the sound, the return window and the run's counters are read without
// changing anything.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

namespace gravetap::app {

class GameSession;
class RunCounters;
class SceneObjectsReport;

/// What a state read takes beyond the session; either may be null: the counters then read null, and
/// the objects are described from scratch.
struct StateSources {
    const RunCounters* counters = nullptr;
    SceneObjectsReport* objects = nullptr;
};

[[nodiscard]] nlohmann::ordered_json DescribeClock(const GameSession& session);
/// The parts named (every part when none is), each read only when asked for; an unknown name is a
/// CommandError listing the known ones.
[[nodiscard]] nlohmann::ordered_json DescribeState(GameSession& session,
                                                   std::span<const std::string> parts = {},
                                                   const StateSources& sources = {});

}  // namespace gravetap::app
