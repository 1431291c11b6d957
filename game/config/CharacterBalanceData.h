// The run-time copy of one roster row, with its amounts parsed to big numbers; read-only once made.
// Fighters' models point at it and at its weapons for as long as the roster asset lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/bignum/InfInt.h"
#include "game/config/CharacterData.h"

namespace gravetap::config {

class CharacterBalanceData {
public:
    static constexpr const char* WrongWeaponMessage = "Try to get WRONG weapon balance data";

    explicit CharacterBalanceData(const CharacterData& row);
    CharacterBalanceData(const CharacterBalanceData&) = delete;
    CharacterBalanceData& operator=(const CharacterBalanceData&) = delete;
    // Models hold pointers into the weapon list, so the row never moves once made.
    CharacterBalanceData(CharacterBalanceData&&) = delete;
    CharacterBalanceData& operator=(CharacterBalanceData&&) = delete;
    ~CharacterBalanceData() = default;

    [[nodiscard]] shared::Character Character() const noexcept { return _character; }
    [[nodiscard]] const bignum::InfInt& HirePrice() const noexcept { return _hirePrice; }
    [[nodiscard]] const bignum::InfInt& UpgradePriceBase() const noexcept { return _upgradePriceBase; }
    [[nodiscard]] float UpgradePriceMultiplier() const noexcept { return _upgradePriceMultiplier; }
    [[nodiscard]] const bignum::InfInt& DamageBase() const noexcept { return _damageBase; }
    [[nodiscard]] float CooldownSeconds() const noexcept { return _cooldownSeconds; }
    [[nodiscard]] const std::vector<std::string>& PuzzleIds() const noexcept { return _puzzleIds; }
    [[nodiscard]] const std::vector<WeaponData>& Weapons() const noexcept { return _weapons; }

    /// The weapon at `index`; out of range logs WrongWeaponMessage and gives null.
    [[nodiscard]] const WeaponData* GetWeaponData(int index) const;
    /// The first weapon with that id, or null.
    [[nodiscard]] const WeaponData* GetWeaponData(std::string_view id) const noexcept;
    /// The index of a weapon of this row, or -1 for any other weapon.
    [[nodiscard]] int GetWeaponIndex(const WeaponData& weapon) const noexcept;
    [[nodiscard]] int GetWeaponsCount() const noexcept { return static_cast<int>(_weapons.size()); }

private:
    shared::Character _character;
    bignum::InfInt _hirePrice;
    bignum::InfInt _upgradePriceBase;
    float _upgradePriceMultiplier;
    bignum::InfInt _damageBase;
    float _cooldownSeconds;
    std::vector<std::string> _puzzleIds;
    std::vector<WeaponData> _weapons;
};

}  // namespace gravetap::config
