// Asking for a boost paid by a rewarded video from automation, as the boost buttons do: every check
// comes first, so a refused order throws a CommandError and changes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::app {

class GameSession;

class BoostOrders {
public:
    /// The session must outlive this.
    explicit BoostOrders(GameSession& session) noexcept : _session(session) {}

    /// {"boost":"Tank"|"HandDD"|"Night"}: shows the video that pays for it; a night whose lock has
    /// run out starts at once. Replies the `ad` state, and for a night started at once the `night`.
    [[nodiscard]] nlohmann::ordered_json Boost(const nlohmann::ordered_json& command);

private:
    GameSession& _session;
};

}  // namespace gravetap::app
