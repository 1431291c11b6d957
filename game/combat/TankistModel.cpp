// The roster is held through the factory's pointer because the roster is built after its fighters.
#include "game/combat/TankistModel.h"

#include <cstdint>

#include "engine/time/TimeSpan.h"
#include "game/combat/ICharacterRoster.h"
#include "game/shared/Character.h"

namespace gravetap::combat {

namespace {

/// Whole seconds of the cooldown, rounded up, in ticks so that 1.5 s is exactly 2.
int CeilingSeconds(engine::TimeSpan span) noexcept {
    const std::int64_t ticks = span.Ticks();
    if (ticks <= 0) {
        return 0;
    }
    return static_cast<int>((ticks + engine::TimeSpan::TicksPerSecond - 1) / engine::TimeSpan::TicksPerSecond);
}

}  // namespace

TankistModel::TankistModel(const Services& services, ICharacterRoster* const& roster)
    : CharModel(services), _charCollection(roster) {}

const bignum::InfInt& TankistModel::CalculateDamage(int level) {
    static_cast<void>(level);
    bignum::InfInt& damage = DamageScratch();
    if (_charCollection == nullptr) {
        return damage.Set(0);
    }
    damage.Set(_charCollection->GetDPS(shared::Character::Tankist)).Multiply(CeilingSeconds(Cooldown()));
    if (damage < bignum::InfInt::One) {
        damage.Set(_charCollection->GetDPS(shared::Character::Hand));
    }
    return damage;
}

void TankistModel::Upgrade() { RefreshDamage(); }

std::unique_ptr<CharModel> TankistModel::Factory::Create() const {
    return std::make_unique<TankistModel>(ModelServices(), _roster);
}

}  // namespace gravetap::combat
