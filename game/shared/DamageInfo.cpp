// Making hits: records come from the Factory's free list and go back to it, so once the pool holds
// as many records as are on their way at once, a hit allocates nothing (an attacker's hit copies its
// damage into the capacity its record already has).
#include "game/shared/DamageInfo.h"

#include <utility>

namespace gravetap::shared {

void DamageInfo::Recycler::operator()(DamageInfo* info) const noexcept {
    std::unique_ptr<DamageInfo> record(info);
    if (_pool == nullptr) {
        return;
    }
    record->Clear();
    _pool->free.push_back(std::move(record));  // Take made room for it: no allocation, no throw
}

void DamageInfo::Clear() noexcept {
    Character = shared::Character::All;
    WeaponIndex = 0;
    CharPosition = glm::vec3(0.0F);
    DamageType = shared::DamageType::None;
    TargetPosition = glm::vec3(0.0F);
    Tags = shared::WeaponTag::None;
    ExplosionSphereRadius = 0.0F;
    Dot.reset();
    Physics = shared::PhysicsType::None;
    Modifier = shared::DamageModifier::None;
    HitFX = shared::ZombieFX::Unknown;
    DieFX = shared::ZombieFX::Unknown;
    _damage = &bignum::InfInt::Zero;
    _ownDamage.Set(0);
    _damageSource.reset();
}

DamageInfo::Handle DamageInfo::Factory::Take() const {
    Pool& pool = *_pool;
    if (pool.free.empty()) {
        ++pool.made;
        if (pool.free.capacity() < pool.made) {
            pool.free.reserve(2 * pool.made);
        }
        return Handle(new DamageInfo(), Recycler(_pool));
    }
    Handle info(pool.free.back().release(), Recycler(_pool));
    pool.free.pop_back();
    return info;
}

DamageInfo::Handle DamageInfo::Factory::Create(Definition definition) const {
    Handle info = Take();
    info->Character = definition.character;
    info->WeaponIndex = definition.weaponIndex;
    info->CharPosition = definition.charPosition;
    info->_ownDamage.Set(definition.damage);
    info->_damage = &info->_ownDamage;
    info->DamageType = definition.damageType;
    info->TargetPosition = definition.targetPosition;
    info->Tags = definition.tags;
    info->Dot = std::move(definition.dot);
    info->Physics = definition.physics;
    info->Modifier = definition.modifier;
    info->HitFX = definition.hitFX;
    info->DieFX = definition.dieFX;
    return info;
}

DamageInfo::Handle DamageInfo::Factory::Create(std::shared_ptr<DotItem> dot, bool enabling) const {
    Handle info = Take();
    info->DamageType = dot->DamageType;
    if (enabling) {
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
    tick._damageSource = std::move(dot);
}

std::shared_ptr<DamageInfo> DamageInfo::Share(Handle hit) {
    Recycler recycler = hit.get_deleter();
    if (recycler._pool == nullptr) {
        return hit;
    }
    engine::PooledAllocator<DamageInfo> counts(recycler._pool->shares);
    return {hit.release(), std::move(recycler), std::move(counts)};
}

}  // namespace gravetap::shared
