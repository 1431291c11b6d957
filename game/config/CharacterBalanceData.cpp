// Builds a roster row's run-time copy and finds its weapons by index and by id.
#include "game/config/CharacterBalanceData.h"

#include <algorithm>
#include <cstddef>

#include "engine/logging/Log.h"

namespace gravetap::config {

// Copies a roster row into its run-time form and looks up its weapons by index, by id, or from a
// weapon back to its index. Lookups give pointers into _weapons rather than copies, so that list
// must not grow or be replaced after construction.
CharacterBalanceData::CharacterBalanceData(const CharacterData& row)
    : _character(row.character),
      _hirePrice(row.priceCreate),
      _upgradePriceBase(row.priceUpgradeBase),
      _upgradePriceMultiplier(row.priceUpgradeMultiplier),
      _damageBase(row.damageBase),
      _cooldownSeconds(row.cooldown),
      _puzzleIds(row.puzzleIds),
      _weapons(row.weaponsConfig.GetData()) {}

const WeaponData* CharacterBalanceData::GetWeaponData(int index) const {
    if (index < 0 || index >= GetWeaponsCount()) {
        engine::Log::Error(WrongWeaponMessage);
        return nullptr;
    }
    return &_weapons[static_cast<std::size_t>(index)];
}

const WeaponData* CharacterBalanceData::GetWeaponData(std::string_view id) const noexcept {
    const auto found =
        std::find_if(_weapons.begin(), _weapons.end(), [id](const WeaponData& weapon) { return weapon.id == id; });
    // An unknown id gives null without a log entry, unlike a wrong index.
    return found == _weapons.end() ? nullptr : &*found;
}

int CharacterBalanceData::GetWeaponIndex(const WeaponData& weapon) const noexcept {
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        // Compares addresses, not ids: the weapon from GetWeaponData(2) gives 2, while a copy of
        // it gives -1.
        if (&_weapons[i] == &weapon) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace gravetap::config
