// A gift received from a friend: the app request that carried it and its sender. Its reward is
// drawn when it is opened.
#pragma once

#include <string>

namespace gravetap::config {
struct SocialSetting;
}
namespace gravetap::engine {
class IRandom;
}
namespace gravetap::save {
class ProfileManager;
}

namespace gravetap::services {

struct GiftInfo {
    std::string RequestId;
    std::string FriendId;
    std::string FriendName;

    [[nodiscard]] static bool BoxsIsOpen() noexcept { return false; }

    /// Draws v in [0, 1]: below gasolineProbability the gift is gasolineCount gasoline, below that
    /// plus medalsProbability medalsPercent percent of the medals, otherwise goldPercent percent of
    /// the gold; the profile adds it.
    static void GetGiftContent(const config::SocialSetting& settings, save::ProfileManager& profile,
                               engine::IRandom& random);
};

}  // namespace gravetap::services
