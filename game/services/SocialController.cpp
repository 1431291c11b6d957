// Rewards are granted before the requests are deleted on the network: a deletion that fails
// leaves a request that shows again at the next login, a lost reward would not come back.
#include "game/services/SocialController.h"

#include <algorithm>

#include "game/combat/ITimerStarter.h"
#include "game/config/SocialSetting.h"
#include "game/services/EmptyController.h"
#include "game/services/FacebookController.h"
#include "game/shared/Signals.h"
#include "game/shared/TimerType.h"

namespace gravetap::services {

// The connection is made in the body, once every other member is set, because FacebookController
// receives *this. From here on _socialWrapper is never null, which is why the forwarding methods
// do not test it.
SocialController::SocialController(const Services& services)
    : _socialSetting(services.socialSetting),
      _signals(services.signals),
      _profileManager(services.profileManager),
      _timersManager(services.timersManager),
      _random(services.random) {
    if (_socialSetting.socialNetworkType == shared::SocialNetworkType::Facebook) {
        _socialWrapper =
            std::make_unique<FacebookController>(*this, _socialSetting, services.online, services.mainThread);
        // Init runs only after the pointer is stored, so a call back into this controller would
        // already find its connection.
        _socialWrapper->Init();
    } else {
        _socialWrapper = std::make_unique<EmptyController>();
    }
}

SocialController::~SocialController() = default;

bool SocialController::IsLogged() const {
    return _socialWrapper->IsLogged();
}
void SocialController::Login() {
    _socialWrapper->Login();
}
void SocialController::Logout() {
    _socialWrapper->Logout();
}
void SocialController::InviteFriend() {
    _socialWrapper->InviteFriend();
}
void SocialController::SendLike(int index) {
    _socialWrapper->SendLike(index);
}

void SocialController::SendLikeResult(int index) {
    _signals.Get<shared::GetLikeSignal>().Fire(index);
    _timersManager.StartTimer(shared::TimerType::Likes);
}

void SocialController::SendGift(const std::string& id) {
    // The braces make a list of one id; SendAllGifts passes an empty list through the same call.
    _socialWrapper->SendGift({id});
}
void SocialController::SendAllGifts() {
    _socialWrapper->SendGift({});
}

void SocialController::OpenGift(const GiftInfo& gift) {
    // `gift` may be one of _gifts, which the erase below moves.
    const GiftInfo opened = gift;
    // The reward does not depend on which gift is opened: only the settings, the profile and the
    // random source go in.
    GiftInfo::GetGiftContent(_socialSetting, _profileManager, _random);
    // Every held entry with this request id goes, so a duplicate does not stay behind in the list.
    std::erase_if(_gifts, [&](const GiftInfo& held) { return held.RequestId == opened.RequestId; });
    _socialWrapper->OpenGift({opened});
}

void SocialController::OpenAllGifts() {
    // The list is emptied before the first reward is granted, so the gifts are no longer held
    // while rewards and deletions run. The clear() gives the moved-from vector a definite state.
    const std::vector<GiftInfo> opened = std::move(_gifts);
    _gifts.clear();
    // One separate draw for each gift; an empty list grants nothing but is still passed to the
    // connection.
    for (std::size_t i = 0; i < opened.size(); ++i) {
        GiftInfo::GetGiftContent(_socialSetting, _profileManager, _random);
    }
    _socialWrapper->OpenGift(opened);
}

void SocialController::SetPlayerProfile(const FriendInfo& player) {
    _playerInfo = player;
}

void SocialController::SetFriends(const std::map<std::string, FriendInfo>* friends) {
    // A given map replaces the old friends entirely, without merging, so an empty map clears them.
    // It is copied, and the caller keeps its own.
    if (friends != nullptr) {
        _friends = *friends;
    }
}

void SocialController::SetGifts(const std::vector<GiftInfo>* gifts) {
    if (gifts != nullptr) {
        _gifts = *gifts;
    }
}

}  // namespace gravetap::services
