// Reads the advertising settings and picks the identifier set for the running build.
#include "game/config/AdmobAdsConfig.h"

namespace gravetap::config {

// Loads four identifier sets and hands out one of them by platform and build kind. The result is a
// reference into this config, not a copy, so the config must outlive its use.
const AdmobAdsIdContainer& AdmobAdsConfig::GetIdsContainer(bool isLiveBuild,
                                                           engine::RuntimePlatform platform) const {
    switch (platform) {
        case engine::RuntimePlatform::Editor:
            return _androidDev;
        case engine::RuntimePlatform::Android:
            return isLiveBuild ? _androidProd : _androidDev;
        default:
            // With isLiveBuild true, a platform that is neither Editor nor Android gets _iosProd.
            return isLiveBuild ? _iosProd : _iosDev;
    }
}

AdmobAdsConfig AdmobAdsConfig::Read(const engine::ConfigReader& reader) {
    AdmobAdsConfig config;
    config.adRequestDelay = reader.ReadFloatAtLeast("adRequestDelay", 0.0F);
    config._androidDev = AdmobAdsIdContainer::Read(reader.Child("_androidDev"));
    config._androidProd = AdmobAdsIdContainer::Read(reader.Child("_androidProd"));
    config._iosDev = AdmobAdsIdContainer::Read(reader.Child("_iosDev"));
    config._iosProd = AdmobAdsIdContainer::Read(reader.Child("_iosProd"));
    // Stays after the last read, since a key not yet read would be warned about; each child set
    // checks its own keys.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
