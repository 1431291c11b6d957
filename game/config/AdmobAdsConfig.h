// Advertising settings: the delay before each ad request and the identifier sets of both platforms,
// for development and for production builds.
#pragma once

#include "engine/config/ConfigReader.h"
#include "engine/platform/RuntimePlatform.h"
#include "game/config/AdmobAdsIdContainer.h"

namespace gravetap::config {

struct AdmobAdsConfig {
    float adRequestDelay = 0.0F;  ///< seconds between deciding to load an ad and requesting it
    AdmobAdsIdContainer _androidDev;
    AdmobAdsIdContainer _androidProd;
    AdmobAdsIdContainer _iosDev;
    AdmobAdsIdContainer _iosProd;

    /// The editor always uses the Android development set; Android picks its production set for a live
    /// build and its development set otherwise; every other platform does the same with the iOS sets.
    [[nodiscard]] const AdmobAdsIdContainer& GetIdsContainer(bool isLiveBuild,
                                                             engine::RuntimePlatform platform) const;

    [[nodiscard]] static AdmobAdsConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
