// What the social network's replies must look like before the game uses them, and the batch form
// of many deletions. Ids go into request paths, so only plain ids pass.
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/FriendInfo.h"
#include "game/services/GiftInfo.h"

namespace gravetap::services {

/// 1 to 64 letters, digits or underscores: what the network's object ids are made of.
[[nodiscard]] bool IsGraphId(std::string_view id) noexcept;
/// 1 to 4096 visible ASCII characters without spaces: fits an Authorization header whole.
[[nodiscard]] bool IsAccessToken(std::string_view token) noexcept;

struct AppRequests {
    /// Requests with a "data" member, in the order received.
    std::vector<GiftInfo> gifts;
    /// Ids of every other request, to be deleted.
    std::vector<std::string> toDelete;
    /// Items left out because their id, sender or shape was wrong.
    std::size_t skipped = 0;
};

/// The "data" array of an app-requests reply; nothing when the reply is not an object with such an
/// array (`problem` then says why).
[[nodiscard]] std::optional<AppRequests> ParseAppRequests(const nlohmann::json& reply, std::string& problem);

/// The friends of a friends reply ("data": user objects) by id, skipping malformed users.
[[nodiscard]] std::optional<std::map<std::string, FriendInfo>> ParseFriends(const nlohmann::json& reply,
                                                                            std::string& problem);

/// The batches' JSON texts: arrays of {"method": "DELETE", "relative_url": id} of at most `limit`
/// objects each. `sendEmptyLast` adds an empty last batch when the ids fill the batches exactly
/// (or there are none).
[[nodiscard]] std::vector<std::string> DeletionBatches(const std::vector<std::string>& ids, int limit,
                                                       bool sendEmptyLast);

}  // namespace gravetap::services
