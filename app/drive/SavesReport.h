// The backups of the save and what the saves window shows: its rows, the row waiting for its
// second restore press and the line of what happened last.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::app {

class GameSession;

[[nodiscard]] nlohmann::ordered_json DescribeSaves(GameSession& session);

}  // namespace gravetap::app
