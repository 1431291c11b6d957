// A peer's reply is outside input: every member is checked for its type before it is read, and a
// bad item costs only itself.
#include "game/services/GraphRequests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gravetap::services {

// The ranges are compared by hand, so the answer does not depend on the C locale as std::isalnum
// would. "12_34" passes, "12/34" and an empty id do not.
bool IsGraphId(std::string_view id) noexcept {
    constexpr std::size_t Longest = 64;
    return !id.empty() && id.size() <= Longest && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

bool IsAccessToken(std::string_view token) noexcept {
    constexpr std::size_t Longest = 4096;
    // Bytes of 0x80 and above fail whether char is signed (negative, so below the space) or
    // unsigned (above 0x7F). Line breaks fail too, so a token cannot end its header line early.
    return !token.empty() && token.size() <= Longest &&
           std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7F; });
}

namespace {

// The returned pointer leads into `reply` and holds only while that lives unchanged. `problem` is
// written only when null is returned.
const nlohmann::json* DataArray(const nlohmann::json& reply, std::string& problem) {
    if (!reply.is_object()) {
        problem = "the reply is not an object";
        return nullptr;
    }
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_array()) {
        problem = "the reply has no \"data\" array";
        return nullptr;
    }
    return &*data;
}

// A missing member and one of another type give the same empty result; get<std::string>() would
// throw on a non-string, so the type is tested first.
std::optional<std::string> TextMember(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace

std::optional<AppRequests> ParseAppRequests(const nlohmann::json& reply, std::string& problem) {
    const nlohmann::json* data = DataArray(reply, problem);
    if (data == nullptr) {
        return std::nullopt;
    }
    AppRequests requests;
    for (const nlohmann::json& item : *data) {
        const std::optional<std::string> id = item.is_object() ? TextMember(item, "id") : std::nullopt;
        if (!id || !IsGraphId(*id)) {
            ++requests.skipped;
            continue;
        }
        // Only the presence of "data" counts, its value is not read: even a null "data" makes the
        // item a gift.
        if (!item.contains("data")) {
            requests.toDelete.push_back(*id);
            continue;
        }
        const auto from = item.find("from");
        const std::optional<std::string> friendId =
            from != item.end() && from->is_object() ? TextMember(*from, "id") : std::nullopt;
        const std::optional<std::string> friendName =
            from != item.end() && from->is_object() ? TextMember(*from, "name") : std::nullopt;
        // A gift without a readable sender is counted and goes into neither list, so it is not
        // queued for deletion.
        if (!friendId || !friendName) {
            ++requests.skipped;
            continue;
        }
        GiftInfo gift;
        gift.RequestId = *id;
        gift.FriendId = *friendId;
        gift.FriendName = *friendName;
        requests.gifts.push_back(std::move(gift));
    }
    return requests;
}

std::optional<std::map<std::string, FriendInfo>> ParseFriends(const nlohmann::json& reply,
                                                              std::string& problem) {
    const nlohmann::json* data = DataArray(reply, problem);
    if (data == nullptr) {
        return std::nullopt;
    }
    std::map<std::string, FriendInfo> friends;
    for (const nlohmann::json& user : *data) {
        FriendInfo info;
        if (info.Init(user) && IsGraphId(info.Id)) {
            // The move happens inside the assignment, after the key has been looked up, so info.Id
            // is still whole when it is used. Of two users with the same id the later one stays.
            friends[info.Id] = std::move(info);
        }
    }
    return friends;
}

std::vector<std::string> DeletionBatches(const std::vector<std::string>& ids, int limit, bool sendEmptyLast) {
    // A limit of 0 or less becomes 1; the size test below would otherwise not match and all ids
    // would land in one batch.
    const auto size = static_cast<std::size_t>(std::max(limit, 1));
    std::vector<std::string> batches;
    nlohmann::json batch = nlohmann::json::array();
    for (const std::string& id : ids) {
        batch.push_back({{"method", "DELETE"}, {"relative_url", id}});
        if (batch.size() == size) {
            batches.push_back(batch.dump());
            batch = nlohmann::json::array();
        }
    }
    // Five ids with a limit of 2 give batches of 2, 2 and 1. Four ids give 2 and 2, and with
    // `sendEmptyLast` a third text, "[]".
    if (!batch.empty() || sendEmptyLast) {
        batches.push_back(batch.dump());
    }
    return batches;
}

}  // namespace gravetap::services
