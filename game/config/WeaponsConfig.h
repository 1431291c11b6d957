// One fighter's weapons in index order; a weapon's position here is the index that saves store.
#pragma once

#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/WeaponData.h"

namespace gravetap::config {

class WeaponsConfig {
public:
    [[nodiscard]] const std::vector<WeaponData>& GetData() const noexcept { return _weaponsData; }
    void Clear() noexcept { _weaponsData.clear(); }
    void Add(const WeaponData& weapon) { _weaponsData.push_back(weapon); }

    /// The array under `key`; an empty list is refused, since a hired fighter always holds a weapon.
    [[nodiscard]] static WeaponsConfig Read(const engine::ConfigReader& reader, std::string_view key);

private:
    std::vector<WeaponData> _weaponsData;
};

}  // namespace gravetap::config
