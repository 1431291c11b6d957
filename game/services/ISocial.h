// The game's connection to a social network; the social controller picks one at construction.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/services/GiftInfo.h"

namespace gravetap::services {

class ISocial {
public:
    virtual ~ISocial() = default;

    virtual void Init() = 0;
    [[nodiscard]] virtual bool IsLogged() const = 0;
    virtual void Login() = 0;
    virtual void InviteFriend() = 0;
    virtual void SendLike(int index) = 0;
    virtual void SendGift(const std::vector<std::string>& ids) = 0;
    /// Deletes the requests that carried these gifts.
    virtual void OpenGift(const std::vector<GiftInfo>& gifts) = 0;
    virtual void Logout() = 0;
    /// Requests sent whose reply has not been handled yet.
    [[nodiscard]] virtual std::size_t PendingCount() const = 0;
};

}  // namespace gravetap::services
