// One weapon of one fighter as authored: its kind of damage, strength, aim, timing, behaviour tags
// and effects. Never changed at run time; the id also names the collection item that upgrades it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/config/ConfigReader.h"
#include "game/combat/DamageType.h"
#include "game/combat/PhysicsType.h"
#include "game/combat/TargetType.h"
#include "game/combat/WeaponTag.h"
#include "game/zombies/ZombieFX.h"

namespace gravetap::combat {

struct WeaponData {
    std::string id;                                         ///< weapon and collection item identifier
    combat::DamageType damageType = combat::DamageType::None;
    int damageBonus = 1;                                    ///< factor on the fighter's base damage
    combat::TargetType targetType = combat::TargetType::Zombie;  ///< Land: projectile or area attack
    float cooldown = 0.0F;  ///< seconds between shots when the fighter's own cooldown is 0
    combat::WeaponTag tags = combat::WeaponTag::None;       ///< behaviour and collection flags
    combat::PhysicsType physicsType = combat::PhysicsType::None;  ///< reaction, with the Physics tag
    zombies::ZombieFX hitFx = zombies::ZombieFX::Unknown;   ///< effect of a hit that does not kill
    zombies::ZombieFX dieFx = zombies::ZombieFX::Unknown;   ///< effect of a killing hit

    [[nodiscard]] bool HasTag(combat::WeaponTag tag) const noexcept {
        return (static_cast<std::int32_t>(tags) & static_cast<std::int32_t>(tag)) != 0;
    }

    /// One authored weapon; refuses tag sets and aims that no attack can deliver.
    [[nodiscard]] static WeaponData Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::combat
