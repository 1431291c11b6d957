// The upgrade catalogue as the shop uses it: the authored rows and, built from them once, the shared
// records every offer points to.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/config/UpgradesConfig.h"

namespace gravetap::config {

class UpgradesConfigAsset {
public:
    static constexpr const char* FileName = "upgrades.json";

    /// Builds the records; throws std::invalid_argument for a row Read would have refused.
    explicit UpgradesConfigAsset(UpgradesConfig config);
    // Offers hold the records by address: the asset moves (the records stay put) but never copies.
    UpgradesConfigAsset(const UpgradesConfigAsset&) = delete;
    UpgradesConfigAsset& operator=(const UpgradesConfigAsset&) = delete;
    UpgradesConfigAsset(UpgradesConfigAsset&&) = default;
    UpgradesConfigAsset& operator=(UpgradesConfigAsset&&) = delete;
    ~UpgradesConfigAsset() = default;

    /// Reads configFolder/upgrades.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static UpgradesConfigAsset Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static UpgradesConfigAsset Read(const engine::ConfigReader& reader);

    [[nodiscard]] const UpgradesConfig& Config() const noexcept { return _config; }
    /// The records in catalogue order, Id 1 first.
    [[nodiscard]] const std::vector<UpgradeBalanceData>& GetData() const noexcept { return _upgradesData; }
    /// The record with that Id, or null.
    [[nodiscard]] const UpgradeBalanceData* GetById(int id) const noexcept;

private:
    /// One record per row, Id = position + 1; run once, by the constructor.
    void Init();

    UpgradesConfig _config;
    std::vector<UpgradeBalanceData> _upgradesData;
};

}  // namespace gravetap::config
