// Reads build.json.
#include "game/core/config/BuildConfig.h"

namespace gravetap::core {

// Turns build.json into a BuildConfig: Load joins the folder with FileName and opens the file,
// then Read fills the fields from that reader, passing each nested settings record its own child
// reader.
BuildConfig BuildConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

BuildConfig BuildConfig::Read(const engine::ConfigReader& reader) {
    BuildConfig config;
    config.isLiveBuild = reader.ReadBool("isLiveBuild");
    config.analyticsSettings = AnalyticsSettings::Read(reader.Child("analyticsSettings"));
    config.usingAnalytics = reader.ReadEnum<services::AnalyticsType>("usingAnalytics");
    config.admobAds = AdmobAdsConfig::Read(reader.Child("admobAds"));
    // Stays last, since it reports keys that no read above has asked for.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::core
