// Reads build.json.
#include "game/config/BuildConfig.h"

namespace gravetap::config {

BuildConfig BuildConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

BuildConfig BuildConfig::Read(const engine::ConfigReader& reader) {
    BuildConfig config;
    config.isLiveBuild = reader.ReadBool("isLiveBuild");
    config.analyticsSettings = AnalyticsSettings::Read(reader.Child("analyticsSettings"));
    config.usingAnalytics = reader.ReadEnum<shared::AnalyticsType>("usingAnalytics");
    config.admobAds = AdmobAdsConfig::Read(reader.Child("admobAds"));
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
