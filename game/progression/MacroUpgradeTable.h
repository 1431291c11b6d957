// The defenders' milestones: the authored list, then one generated milestone at every further
// hundred levels with the kind and factor of the game settings.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/combat/IMacroUpgrades.h"
#include "game/config/MacroUpgradesSettings.h"

namespace gravetap::progression {

class MacroUpgradeTable final : public combat::IMacroUpgrades {
public:
    static constexpr const char* FileName = "macroupgrades.json";

    /// `characterUpgrades` in ascending requiredLevel.
    MacroUpgradeTable(std::vector<config::MacroUpgradeInfo> characterUpgrades, const config::MacroUpgradesSettings& settings);

    /// Reads configFolder/macroupgrades.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static MacroUpgradeTable Load(const std::filesystem::path& configFolder,
                                                const config::MacroUpgradesSettings& settings);
    [[nodiscard]] static MacroUpgradeTable Read(const engine::ConfigReader& reader,
                                                const config::MacroUpgradesSettings& settings);

    /// The first authored milestone above the level; beyond the list, the settings' milestone at the
    /// next multiple of 100 strictly above it.
    [[nodiscard]] config::MacroUpgradeInfo GetNextMacroUpgrade(int characterLevel) const override;
    [[nodiscard]] const std::vector<config::MacroUpgradeInfo>& GetCharacterUpgrades() const noexcept {
        return _characterUpgrades;
    }

private:
    std::vector<config::MacroUpgradeInfo> _characterUpgrades;
    config::MacroUpgradesSettings _settings;
};

}  // namespace gravetap::progression
