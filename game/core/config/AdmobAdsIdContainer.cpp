// Reads one identifier set.
#include "game/core/config/AdmobAdsIdContainer.h"

namespace gravetap::core {

AdmobAdsIdContainer AdmobAdsIdContainer::Read(const engine::ConfigReader& reader) {
    AdmobAdsIdContainer ids;
    ids.AppId = reader.ReadString("AppId");
    ids.BannerId = reader.ReadString("BannerId");
    ids.InterstitialId = reader.ReadString("InterstitialId");
    ids.RewardedVideoId = reader.ReadString("RewardedVideoId");
    // Must stay last: an identifier read below this call would be reported as unread. It runs once
    // for each of the four sets.
    reader.WarnUnreadKeys();
    return ids;
}

}  // namespace gravetap::core
