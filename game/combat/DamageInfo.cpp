// Making hits: the only allocations are the record and, for an attacker's hit, its copied damage;
// ticks reuse their record.
#include "game/combat/DamageInfo.h"

#include <utility>

namespace gravetap::combat {

std::unique_ptr<DamageInfo> DamageInfo::Factory::Create(
    combat::Character character, int weaponIndex, const glm::vec3& charPosition, const bignum::InfInt& damage,
    combat::DamageType damageType, const glm::vec3& targetPosition, combat::WeaponTag tags,
    combat::PhysicsType physics, std::shared_ptr<DotItem> dot, combat::DamageModifier modifier,
    zombies::ZombieFX hitFx, zombies::ZombieFX dieFx) const {
    std::unique_ptr<DamageInfo> info(new DamageInfo());
    info->Character = character;
    info->WeaponIndex = weaponIndex;
    info->CharPosition = charPosition;
    info->_ownDamage.Set(damage);
    // The record points into itself, so a member-wise copy would still read the first record's
    // damage. Handing on the unique_ptr is fine, because the record stays at its address.
    info->_damage = &info->_ownDamage;
    info->DamageType = damageType;
    info->TargetPosition = targetPosition;
    info->Tags = tags;
    info->Dot = std::move(dot);
    info->Physics = physics;
    info->Modifier = modifier;
    info->HitFX = hitFx;
    info->DieFX = dieFx;
    return info;
}

std::unique_ptr<DamageInfo> DamageInfo::Factory::Create(std::shared_ptr<DotItem> dot, bool enabling) const {
    std::unique_ptr<DamageInfo> info(new DamageInfo());
    // Read before `dot` is moved from below, and without a check: unlike Refill, this overload
    // needs a dot that is not null.
    info->DamageType = dot->DamageType;
    if (enabling) {
        // An enabling hit only carries the dot; its damage pointer is left as the constructor set
        // it.
        info->Dot = std::move(dot);
    } else {
        Refill(*info, std::move(dot));
    }
    return info;
}

void DamageInfo::Factory::Refill(DamageInfo& tick, std::shared_ptr<DotItem> dot) const noexcept {
    if (dot != nullptr) {
        tick.DamageType = dot->DamageType;
        tick._damage = &dot->DPS;
    } else {
        tick._damage = &bignum::InfInt::Zero;
    }
    // `_damage` points into the dot, not at a copy, so the tick must share ownership to keep it
    // valid. Coming last, this lets go of the previous dot only once nothing points into it. A
    // null dot leaves zero damage and the old DamageType.
    tick._damageSource = std::move(dot);
}

}  // namespace gravetap::combat
