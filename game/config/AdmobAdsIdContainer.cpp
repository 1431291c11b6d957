// Reads one identifier set.
#include "game/config/AdmobAdsIdContainer.h"

namespace gravetap::config {

// Fills one set from four string keys, each spelled exactly like its field, then has the reader
// warn about keys left unread.
AdmobAdsIdContainer AdmobAdsIdContainer::Read(const engine::ConfigReader& reader) {
    AdmobAdsIdContainer ids;
    ids.AppId = reader.ReadString("AppId");
    ids.BannerId = reader.ReadString("BannerId");
    ids.InterstitialId = reader.ReadString("InterstitialId");
    ids.RewardedVideoId = reader.ReadString("RewardedVideoId");
    reader.WarnUnreadKeys();
    return ids;
}

}  // namespace gravetap::config
