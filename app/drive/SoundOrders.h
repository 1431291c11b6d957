// The preferences' two switches from automation: a switch given is set to that value (flipped only
// when it differs, as the toggle buttons do), one left out stays.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::app {

class GameSession;

class SoundOrders {
public:
    /// The session must outlive this.
    explicit SoundOrders(GameSession& session) noexcept : _session(session) {}

    /// {"music": bool, "sound": bool}, either optional; replies the `sound` state.
    [[nodiscard]] nlohmann::ordered_json Switch(const nlohmann::ordered_json& command);

private:
    GameSession& _session;
};

}  // namespace gravetap::app
