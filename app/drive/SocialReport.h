// What automation reads about the social network: the connection, whether the player is logged
// in, the player, and how many friends and unopened gifts the network gave.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::services {
class SocialController;
}

namespace gravetap::app {

/// `network`, `loggedIn`, `player` ({`id`, `name`} or null), `friends`, `pendingGifts` (count
/// each) and `gifts` ({`requestId`, `from`} each, in order).
[[nodiscard]] nlohmann::ordered_json DescribeSocial(const services::SocialController& social);

}  // namespace gravetap::app
