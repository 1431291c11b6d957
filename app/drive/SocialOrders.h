// The social network from automation, as the friends window and the login buttons use it; the
// order waits (in real time, bounded by the network's timeout) for the network's replies, then
// reports the social state. A refused order throws a CommandError and sends nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::root {
class GameInstaller;
}

namespace gravetap::app {

class SocialOrders {
public:
    /// The game must outlive this.
    explicit SocialOrders(root::GameInstaller& game) noexcept : _game(game) {}

    /// {"action": "login" | "logout" | "like" (with "index") | "gift" (with "to", else to all) |
    /// "open" (with "requestId", else all) | "invite"}. Replies `social` (its state).
    [[nodiscard]] nlohmann::ordered_json Social(const nlohmann::ordered_json& command);

private:
    /// Runs the replies that have come back until none is outstanding or the wait is over.
    void AwaitReplies();

    root::GameInstaller& _game;
};

}  // namespace gravetap::app
