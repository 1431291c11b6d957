// The Hand's model: a fighter that is always hired, whose damage is multiplied while the HandDD boost
// runs, whose milestones only ever raise its profit, and whose weapon is switched by id.
#pragma once

#include <memory>
#include <string_view>

#include "game/bignum/InfInt.h"
#include "game/combat/CharModel.h"
#include "game/combat/ITimerState.h"
#include "game/config/GameConfig.h"
#include "game/config/UpgradeBalanceData.h"

namespace gravetap::combat {

class HandModel final : public CharModel {
public:
    /// `timers` may be null: then the boost never runs.
    HandModel(const Services& services, const config::GameConfig& gameConfig, combat::ITimerState* timers);

    /// The fighter's damage, times the boost's multiplier while HandDD runs.
    [[nodiscard]] const bignum::InfInt& CalculateDamage(int level) override;
    /// The damage at `level` with the boost on or off as told, asking nothing; the scratch value.
    [[nodiscard]] const bignum::InfInt& DamageAt(int level, bool isBoosted);
    /// Every milestone multiplies the profit by the global milestone factor, whatever its own kind.
    void ApplyMacroUpgrade() override;
    /// Speed-ups do not apply to the Hand; everything else as for any fighter.
    void ApplyUpgrade(const config::UpgradeBalanceData& upgrade) override;

    /// Takes the Hand's weapon with that id, keeping level, price and multipliers. An id the Hand
    /// has no weapon for is logged and changes nothing.
    /// @return whether the weapon is now the one with that id.
    bool SwitchActiveWeapon(std::string_view id);
    /// The boost started or ended: the damage follows it.
    void OnRockMusic();
    /// Whether HandDD runs now (asking may end it).
    [[nodiscard]] bool IsRockMusicActive();

    class Factory {
    public:
        Factory(const Services& services, const config::GameConfig& gameConfig,
                combat::ITimerState* timers) noexcept
            : _services(services), _gameConfig(gameConfig), _timers(timers) {}
        [[nodiscard]] std::unique_ptr<HandModel> Create() const;

    private:
        Services _services;
        const config::GameConfig& _gameConfig;
        combat::ITimerState* _timers;
    };

private:
    const config::GameConfig& _gameConfig;
    combat::ITimerState* _timerManager;
};

}  // namespace gravetap::combat
