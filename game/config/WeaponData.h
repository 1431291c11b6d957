// One weapon of one fighter as authored: its kind of damage, strength, aim, timing, behaviour tags
// and effects. Never changed at run time; the id also names the collection item that upgrades it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/config/ConfigReader.h"
#include "game/config/TargetType.h"
#include "game/shared/DamageType.h"
#include "game/shared/PhysicsType.h"
#include "game/shared/WeaponTag.h"
#include "game/shared/ZombieFX.h"

namespace gravetap::config {

struct WeaponData {
    std::string id;                                         ///< weapon and collection item identifier
    shared::DamageType damageType = shared::DamageType::None;
    int damageBonus = 1;                                    ///< factor on the fighter's base damage
    config::TargetType targetType = config::TargetType::Zombie;  ///< Land: projectile or area attack
    float cooldown = 0.0F;  ///< seconds between shots when the fighter's own cooldown is 0
    shared::WeaponTag tags = shared::WeaponTag::None;       ///< behaviour and collection flags
    shared::PhysicsType physicsType = shared::PhysicsType::None;  ///< reaction, with the Physics tag
    shared::ZombieFX hitFx = shared::ZombieFX::Unknown;   ///< effect of a hit that does not kill
    shared::ZombieFX dieFx = shared::ZombieFX::Unknown;   ///< effect of a killing hit

    [[nodiscard]] bool HasTag(shared::WeaponTag tag) const noexcept {
        return (static_cast<std::int32_t>(tags) & static_cast<std::int32_t>(tag)) != 0;
    }

    /// One authored weapon; refuses tag sets and aims that no attack can deliver.
    [[nodiscard]] static WeaponData Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
