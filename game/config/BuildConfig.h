// Build-wide switches read once at start from build.json: live or test build, analytics providers
// and advertising settings.
#pragma once

#include <filesystem>
#include <string>

#include "engine/config/ConfigReader.h"
#include "game/config/AdmobAdsConfig.h"
#include "game/config/AnalyticsSettings.h"
#include "game/shared/AnalyticsType.h"

namespace gravetap::config {

struct BuildConfig {
    bool isLiveBuild = false;  ///< production advertising identifiers instead of the development ones
    AnalyticsSettings analyticsSettings;
    shared::AnalyticsType usingAnalytics = shared::AnalyticsType::Fabric;  ///< providers to create
    AdmobAdsConfig admobAds;
    std::string applicationVersion;  ///< shown in the problem report
    std::string supportEmail;        ///< where the problem report is addressed; a bare address

    static constexpr const char* FileName = "build.json";

    /// Reads configFolder/build.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static BuildConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static BuildConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
