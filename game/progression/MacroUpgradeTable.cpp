// Reads the authored milestones and answers which one a defender reaches next.
#include "game/progression/MacroUpgradeTable.h"

#include <fmt/format.h>

#include <utility>

namespace gravetap::progression {

MacroUpgradeTable::MacroUpgradeTable(std::vector<config::MacroUpgradeInfo> characterUpgrades,
                                     const config::MacroUpgradesSettings& settings)
    : _characterUpgrades(std::move(characterUpgrades)), _settings(settings) {}

MacroUpgradeTable MacroUpgradeTable::Load(const std::filesystem::path& configFolder,
                                          const config::MacroUpgradesSettings& settings) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName), settings);
}

MacroUpgradeTable MacroUpgradeTable::Read(const engine::ConfigReader& reader,
                                          const config::MacroUpgradesSettings& settings) {
    const std::size_t count = reader.ArraySize("characterUpgrades");
    std::vector<config::MacroUpgradeInfo> milestones;
    milestones.reserve(count);
    // Levels start at 1 and a milestone is reached by a level-up, so the first one is at least 2;
    // out of order, the walk for the next one would skip milestones.
    int previousLevel = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::ConfigReader item = reader.Item("characterUpgrades", i);
        const auto type = item.ReadEnum<shared::UpgradeType>("upgradeType");
        // A factor of zero would wipe a defender's damage or stop its shots for good.
        const int parameter = item.ReadIntAtLeast("parameter", 1);
        const int requiredLevel = item.ReadInt("requiredLevel");
        if (requiredLevel <= previousLevel) {
            item.Fail("requiredLevel",
                      fmt::format("must be above {} (levels ascend from 2), found {}", previousLevel, requiredLevel));
        }
        previousLevel = requiredLevel;
        item.WarnUnreadKeys();
        milestones.push_back(config::MacroUpgradeInfo::Factory::CreateInfo(type, parameter, requiredLevel));
    }
    reader.WarnUnreadKeys();
    return MacroUpgradeTable(std::move(milestones), settings);
}

config::MacroUpgradeInfo MacroUpgradeTable::GetNextMacroUpgrade(int characterLevel) const {
    for (const config::MacroUpgradeInfo& milestone : _characterUpgrades) {
        if (milestone.requiredLevel > characterLevel) {
            return milestone;
        }
    }
    return config::MacroUpgradeInfo::Factory::CreateInfo(_settings.upgradeType, _settings.parameter,
                                                 characterLevel - characterLevel % 100 + 100);
}

}  // namespace gravetap::progression
