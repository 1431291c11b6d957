// Never the access token: it stays inside the connection.
#include "app/drive/SocialReport.h"

#include <nlohmann/json.hpp>

#include "game/services/FacebookController.h"
#include "game/services/SocialController.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeSocial(const services::SocialController& social) {
    using nlohmann::ordered_json;
    // The network is told from the connection's runtime type; the pointer form of the cast gives
    // null for another type instead of throwing.
    const bool isGraph = dynamic_cast<const services::FacebookController*>(&social.Connection()) != nullptr;
    ordered_json gifts = ordered_json::array();
    for (const services::GiftInfo& gift : social.Gifts()) {
        gifts.push_back(ordered_json{{"requestId", gift.RequestId}, {"from", gift.FriendName}});
    }
    const services::FriendInfo& player = social.PlayerInfo();
    // An empty player id reads as a null player. `pendingGifts` is counted from the controller's
    // list, not from the local array, which is moved into the reply.
    return ordered_json{
        {"network", isGraph ? "Facebook" : "None"},
        {"loggedIn", social.IsLogged()},
        {"player",
         player.Id.empty() ? ordered_json(nullptr) : ordered_json{{"id", player.Id}, {"name", player.Name}}},
        {"friends", social.Friends().size()},
        {"pendingGifts", social.Gifts().size()},
        {"gifts", std::move(gifts)},
    };
}

}  // namespace gravetap::app
