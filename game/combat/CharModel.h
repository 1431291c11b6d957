// One fighter's state: hired or not, level, weapon, damage, cooldown, multipliers and the time of
// its last shot, with the damage, cooldown and level-up arithmetic and the fighter's save entry.
// The Hand's, the tankist's and the tank's models derive from it.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/combat/IMacroUpgrades.h"
#include "game/combat/IPuzzleGrades.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/MacroUpgradeInfo.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/config/WeaponData.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"

namespace gravetap::combat {

class CharModel {
public:
    /// The highest level: far beyond any play, and far enough below the int limit that the next
    /// milestone's level still fits.
    static constexpr int MaxLevel = 1'000'000'000;

    /// What every model reads: milestones, medals, balance rows, item grades and the time.
    struct Services {
        const combat::IMacroUpgrades& upgrades;
        const save::ProfileManager& profile;
        const config::CharacterConfigAsset& characters;
        const combat::IPuzzleGrades& puzzles;
        const engine::IClock& clock;
    };

    explicit CharModel(const Services& services);
    CharModel(const CharModel&) = delete;
    CharModel& operator=(const CharModel&) = delete;
    virtual ~CharModel() = default;

    // ---- state ---------------------------------------------------------------------------------
    [[nodiscard]] bool IsPurchased() const noexcept { return _isPurchased; }
    /// The balance row; null only before Init.
    [[nodiscard]] const config::CharacterBalanceData* Data() const noexcept { return _data; }
    /// The weapon in use; null until the fighter is hired.
    [[nodiscard]] const config::WeaponData* Weapon() const noexcept { return _weapon; }
    [[nodiscard]] int WeaponIndex() const noexcept { return _weaponIndex; }
    [[nodiscard]] int Level() const noexcept { return _level; }
    [[nodiscard]] int PrevMacroUpgradeLevel() const noexcept { return _prevMacroUpgradeLevel; }
    [[nodiscard]] const bignum::InfInt& UpgradePrice() const noexcept { return _upgradePrice; }
    [[nodiscard]] engine::TimeSpan Cooldown() const noexcept { return _cooldown; }
    [[nodiscard]] const bignum::InfInt& Damage() const noexcept { return _damage; }
    [[nodiscard]] int Likes() const noexcept { return _likes; }
    [[nodiscard]] const bignum::InfInt& MultiProfitMultiplier() const noexcept { return _multiProfitMultiplier; }
    [[nodiscard]] const bignum::InfInt& GasolineMultiProfitMultiplier() const noexcept {
        return _gasolineMultiProfitMultiplier;
    }
    [[nodiscard]] int SpeedUpMultiplier() const noexcept { return _speedUpMultiplier; }
    [[nodiscard]] engine::DateTime LastShotTime() const noexcept { return _lastShotTime; }
    /// Id of the equipment attached at hire; empty when none.
    [[nodiscard]] const std::string& Equipment() const noexcept { return _equipment; }

    // ---- operations ----------------------------------------------------------------------------
    /// Takes the character's balance row and its first level-up price.
    void Init(shared::Character character);
    /// Hires with that weapon of the row and equipment id (empty: none); level, multipliers and
    /// price stay as they are.
    void OnBuyCharacter(const config::WeaponData& weapon, std::string_view equip);
    void UpdateInfo(const config::CharacterBalanceData& data) noexcept { _data = &data; }

    /// Damage at `level` in the model's scratch value, valid until the next damage computation.
    [[nodiscard]] virtual const bignum::InfInt& CalculateDamage(int level);
    virtual void ApplyMacroUpgrade();
    /// One level more: milestone, damage, price.
    virtual void Upgrade();
    /// A bought upgrade of the catalogue.
    virtual void ApplyUpgrade(const config::UpgradeBalanceData& upgrade);

    void CalculateCooldown();
    /// What the next level adds; the scratch value, valid until the next damage computation.
    [[nodiscard]] const bignum::InfInt& GetDamageBonus();
    /// Level of the next milestone; 0 before the fighter has one.
    [[nodiscard]] int GetNextMacroUpgradeLevel() const noexcept;
    void OnPuzzleUpgraded();

    /// Zero when the cooldown has run out since the last shot, else the time left. A clock set back
    /// waits less than two cooldowns.
    [[nodiscard]] engine::TimeSpan GetTimeToShot() const noexcept;
    void OnShotPerformed() noexcept;

    /// A night: back to level 1 and the base prices; only the Hand stays hired. The gasoline
    /// multiplier, likes, weapon and equipment stay.
    void ResetOnNight();

    [[nodiscard]] nlohmann::json Serialize() const;
    /// Restores a saved entry. A faulty entry throws and changes nothing, so the fighter stays as it was.
    void Deserialize(const nlohmann::json& saved);

    /// Makes the models of the animal defenders; the tank forces' factories make their own.
    class Factory {
    public:
        explicit Factory(const Services& services) noexcept : _services(services) {}
        virtual ~Factory() = default;
        [[nodiscard]] virtual std::unique_ptr<CharModel> Create() const;

    protected:
        [[nodiscard]] const Services& ModelServices() const noexcept { return _services; }

    private:
        Services _services;
    };

protected:
    /// The value CalculateDamage leaves its result in, for models that compute damage their own way.
    [[nodiscard]] bignum::InfInt& DamageScratch() noexcept { return _tempBigNumber; }
    [[nodiscard]] bignum::InfInt& MutableMultiProfitMultiplier() noexcept { return _multiProfitMultiplier; }
    /// Damage = CalculateDamage(Level).
    void RefreshDamage();
    /// Weapon and index from the row; keeps level, price and multipliers.
    void SetWeapon(const config::WeaponData& weapon);

private:
    /// Multiplies the scratch damage by the item's grade factor, from Bronze up.
    void MultiplyByGrade(std::string_view puzzleId);
    [[nodiscard]] static int SaturatingProduct(int factor, int parameter) noexcept;

    Services _services;

    bool _isPurchased = false;
    const config::CharacterBalanceData* _data = nullptr;
    const config::WeaponData* _weapon = nullptr;
    int _weaponIndex = 0;
    int _level = 1;
    int _prevMacroUpgradeLevel = 0;
    bignum::InfInt _upgradePrice;
    std::optional<config::MacroUpgradeInfo> _nextMacroUpgrade;
    engine::TimeSpan _cooldown;
    bignum::InfInt _damage;
    int _likes = 0;
    bignum::InfInt _multiProfitMultiplier{1};
    bignum::InfInt _gasolineMultiProfitMultiplier{1};
    int _speedUpMultiplier = 1;
    bignum::InfInt _tempBigNumber;
    bignum::InfInt _tmpBigNumber;
    engine::DateTime _lastShotTime;
    std::string _equipment;
};

}  // namespace gravetap::combat
