// The game's side of the social network: logging in and out, likes that start the likes boost,
// gifts sent to friends and received ones opened for a random reward, invitations. It talks to the
// network through ISocial: the Graph API connection when the configured network is Facebook, the
// empty one otherwise. Nothing of it is saved: after a login everything is fetched again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/FriendInfo.h"
#include "game/services/GiftInfo.h"
#include "game/services/ISocial.h"

namespace gravetap::combat {
class ITimerStarter;
}
namespace gravetap::config {
struct OnlineSettings;
struct SocialSetting;
}  // namespace gravetap::config
namespace gravetap::engine {
class IRandom;
class MainThreadDispatcher;
}  // namespace gravetap::engine
namespace gravetap::save {
class ProfileManager;
}
namespace gravetap::shared {
class Signals;
}

namespace gravetap::services {

class SocialController {
public:
    struct Services {
        const config::SocialSetting& socialSetting;
        const config::OnlineSettings& online;
        shared::Signals& signals;
        save::ProfileManager& profileManager;
        combat::ITimerStarter& timersManager;
        engine::IRandom& random;
        /// Where the network's replies are handed to the main thread.
        engine::MainThreadDispatcher& mainThread;
    };

    /// Makes and initialises the connection the settings name.
    explicit SocialController(const Services& services);
    SocialController(const SocialController&) = delete;
    SocialController& operator=(const SocialController&) = delete;
    ~SocialController();

    [[nodiscard]] bool IsLogged() const;
    void Login();
    void Logout();
    void InviteFriend();
    void SendLike(int index);
    /// The network's answer to a like: raises GetLikeSignal(index) and starts the likes boost.
    void SendLikeResult(int index);
    /// A gift request to the one recipient `id`.
    void SendGift(const std::string& id);
    /// A gift request without recipients.
    void SendAllGifts();
    /// Grants the gift's reward, forgets it and deletes its request on the network.
    void OpenGift(const GiftInfo& gift);
    /// Grants every gift's reward in order, deletes all their requests and forgets them.
    void OpenAllGifts();

    void SetPlayerProfile(const FriendInfo& player);
    /// Null leaves the friends as they are.
    void SetFriends(const std::map<std::string, FriendInfo>* friends);
    /// Null leaves the gifts as they are.
    void SetGifts(const std::vector<GiftInfo>* gifts);

    [[nodiscard]] const FriendInfo& PlayerInfo() const noexcept { return _playerInfo; }
    [[nodiscard]] const std::map<std::string, FriendInfo>& Friends() const noexcept { return _friends; }
    [[nodiscard]] const std::vector<GiftInfo>& Gifts() const noexcept { return _gifts; }
    [[nodiscard]] const ISocial& Connection() const noexcept { return *_socialWrapper; }

private:
    const config::SocialSetting& _socialSetting;
    shared::Signals& _signals;
    save::ProfileManager& _profileManager;
    combat::ITimerStarter& _timersManager;
    engine::IRandom& _random;
    FriendInfo _playerInfo;
    std::map<std::string, FriendInfo> _friends;
    std::vector<GiftInfo> _gifts;
    /// Last: it goes first, so no reply of the network reaches a half-destroyed controller.
    std::unique_ptr<ISocial> _socialWrapper;
};

}  // namespace gravetap::services
