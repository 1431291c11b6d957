// The records are built once at start; a saved offer names its record by Id, so Ids are positions
// in the authored list and a record is found in one step.
#include "game/config/UpgradesConfigAsset.h"

#include <utility>

namespace gravetap::config {

UpgradesConfigAsset::UpgradesConfigAsset(UpgradesConfig config) : _config(std::move(config)) { Init(); }

UpgradesConfigAsset UpgradesConfigAsset::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

UpgradesConfigAsset UpgradesConfigAsset::Read(const engine::ConfigReader& reader) {
    return UpgradesConfigAsset(UpgradesConfig::Read(reader));
}

void UpgradesConfigAsset::Init() {
    _upgradesData.clear();
    _upgradesData.reserve(_config.upgradeData.size());
    for (std::size_t i = 0; i < _config.upgradeData.size(); ++i) {
        _upgradesData.push_back(_config.upgradeData[i].ToBalanceData(static_cast<int>(i) + 1));
    }
}

const UpgradeBalanceData* UpgradesConfigAsset::GetById(int id) const noexcept {
    if (id < 1 || static_cast<std::size_t>(id) > _upgradesData.size()) {
        return nullptr;
    }
    return &_upgradesData[static_cast<std::size_t>(id) - 1];
}

}  // namespace gravetap::config
