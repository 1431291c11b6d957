// How our ad network behaves: how long a video plays, how long a load takes, and how many loads
// fail first (tests use it to see the game retry). Read from data/config/adnetwork.json.
#pragma once

#include <filesystem>

#include "engine/config/ConfigReader.h"

namespace gravetap::engine {

struct AdNetworkSettings {
    int videoSeconds = 5;      ///< whole seconds a video plays before it pays its reward; at least 1
    float loadSeconds = 1.0F;  ///< seconds from asking for an ad to having it (or its failure)
    int failedLoads = 0;       ///< loads of each ad that fail before the first one succeeds

    static constexpr const char* FileName = "adnetwork.json";

    /// Reads configFolder/adnetwork.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static AdNetworkSettings Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static AdNetworkSettings Read(const ConfigReader& reader);
};

}  // namespace gravetap::engine
