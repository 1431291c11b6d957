// A user of the social network as the game shows it: the player or one of the player's friends.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gravetap::services {

struct FriendInfo {
    std::string Id;
    std::string Name;
    std::string Icon;  ///< address of the picture; empty when the user object has none

    /// Fills it from a user object ({"id", "name", "picture": {"data": {"url"}}}). Answers false,
    /// changing nothing, when the id or the name is missing or not text.
    bool Init(const nlohmann::json& user);
};

}  // namespace gravetap::services
