// One set of advertising identifiers (application, banner, interstitial, rewarded video) for one
// platform and build kind. They are public identifiers, not secrets.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct AdmobAdsIdContainer {
    std::string AppId;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedVideoId;

    [[nodiscard]] static AdmobAdsIdContainer Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
