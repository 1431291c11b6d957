// Reads build.json.
#include "game/config/BuildConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace gravetap::config {

namespace {

// The address goes into a mailto: link as it stands, so nothing may end the address early or add
// a header of its own ('?', '&', spaces).
std::string ReadSupportEmail(const engine::ConfigReader& reader) {
    std::string address = reader.ReadString("supportEmail");
    const auto at = address.find('@');
    // The cast matters because isalnum is undefined for a negative char, which a non-ASCII byte
    // can be.
    const bool plain = std::ranges::all_of(address, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::string_view("@.-_+").find(c) != std::string_view::npos;
    });
    // Exactly one '@' with something on both sides passes. In a three-character address with '@'
    // in the middle, at is 1 and 1 + 1 is below 3; with '@' last, at + 1 equals the size and it
    // fails. Empty text counts as plain, so the npos test is what refuses it.
    if (!plain || at == std::string::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos) {
        reader.Fail("supportEmail", "expected one e-mail address (name@domain), found \"" + address + "\"");
    }
    return address;
}

}  // namespace

BuildConfig BuildConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

BuildConfig BuildConfig::Read(const engine::ConfigReader& reader) {
    BuildConfig config;
    config.isLiveBuild = reader.ReadBool("isLiveBuild");
    config.analyticsSettings = AnalyticsSettings::Read(reader.Child("analyticsSettings"));
    config.usingAnalytics = reader.ReadEnum<shared::AnalyticsType>("usingAnalytics");
    config.admobAds = AdmobAdsConfig::Read(reader.Child("admobAds"));
    config.applicationVersion = reader.ReadString("applicationVersion");
    config.supportEmail = ReadSupportEmail(reader);
    // Covers the keys of this level; the analytics and advertising sections have already checked
    // theirs in their own Read.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
