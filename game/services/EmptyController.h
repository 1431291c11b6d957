// The connection of a build without a social network: every operation only logs.
#pragma once

#include "game/services/ISocial.h"

namespace gravetap::services {

class EmptyController final : public ISocial {
public:
    void Init() override;
    [[nodiscard]] bool IsLogged() const override;
    void Login() override;
    void InviteFriend() override;
    void SendLike(int index) override;
    void SendGift(const std::vector<std::string>& ids) override;
    void OpenGift(const std::vector<GiftInfo>& gifts) override;
    void Logout() override;
    [[nodiscard]] std::size_t PendingCount() const override { return 0; }
};

}  // namespace gravetap::services
