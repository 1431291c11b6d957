// The Hand's variants of the fighter arithmetic: the boost multiplier, the milestone rule, the
// ignored speed-ups and the weapon switch.
#include "game/combat/HandModel.h"

#include "engine/logging/Log.h"

namespace gravetap::combat {

HandModel::HandModel(const Services& services, const config::GameConfig& gameConfig,
                     combat::ITimerState* timers)
    : CharModel(services), _gameConfig(gameConfig), _timerManager(timers) {}

std::unique_ptr<HandModel> HandModel::Factory::Create() const {
    return std::make_unique<HandModel>(_services, _gameConfig, _timers);
}

bool HandModel::IsRockMusicActive() {
    return _timerManager != nullptr && _timerManager->IsTimerActive(shared::TimerType::HandDD);
}

const bignum::InfInt& HandModel::CalculateDamage(int level) {
    // Asked before the scratch value is touched: the question may end the boost, whose end
    // recomputes the damage through OnRockMusic in between.
    return DamageAt(level, IsRockMusicActive());
}

const bignum::InfInt& HandModel::DamageAt(int level, bool isBoosted) {
    static_cast<void>(CharModel::CalculateDamage(level));
    bignum::InfInt& damage = DamageScratch();
    if (isBoosted) {
        damage.Multiply(_gameConfig.rockMusic.multiplier);
    }
    return damage;
}

void HandModel::ApplyMacroUpgrade() {
    MutableMultiProfitMultiplier().Multiply(_gameConfig.macroUpgrades.parameter);
    RefreshDamage();
}

void HandModel::ApplyUpgrade(const config::UpgradeBalanceData& upgrade) {
    if (upgrade.UpgradeType == shared::UpgradeType::SpeedUp) {
        return;
    }
    CharModel::ApplyUpgrade(upgrade);
}

bool HandModel::SwitchActiveWeapon(std::string_view id) {
    const config::WeaponData* weapon = Data()->GetWeaponData(id);
    if (weapon == nullptr) {
        // A Hand left without a weapon could not fire again.
        engine::Log::Error("HandModel: no Hand weapon \"{}\", keeping \"{}\"", id,
                           Weapon() != nullptr ? std::string_view(Weapon()->id) : std::string_view("none"));
        return false;
    }
    SetWeapon(*weapon);
    CalculateCooldown();
    RefreshDamage();
    return true;
}

void HandModel::OnRockMusic() { RefreshDamage(); }

}  // namespace gravetap::combat
