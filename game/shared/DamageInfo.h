// One hit: who dealt it, how much, of which kind, where it lands, how the zombie reacts and what
// damage over time it carries. Made by its Factory, held only as long as the hit is on its way, then
// given back to the Factory's free list so that a steady stream of hits allocates nothing.
//
// Damage storage: an ordinary hit owns a copy of the attacker's damage; a damage-over-time tick
// reads the item's own DPS (no copy) and keeps the item alive while the record exists; a puddle's
// hand-over reads the shared zero.
#pragma once

#include <glm/vec3.hpp>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/pool/BlockPool.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/DamageModifier.h"
#include "game/shared/DamageType.h"
#include "game/shared/DotItem.h"
#include "game/shared/PhysicsType.h"
#include "game/shared/WeaponTag.h"
#include "game/shared/ZombieFX.h"

namespace gravetap::shared {

class DamageInfo {
    /// Records given back, waiting to be handed out again.
    struct Pool {
        /// Room for a field's zombies' tick records and the hits on their way, so that a cold
        /// factory's first hits cost only themselves.
        static constexpr std::size_t InitialRoom = 128;

        Pool() { free.reserve(InitialRoom); }

        std::vector<std::unique_ptr<DamageInfo>> free;  ///< room for every record made
        std::size_t made = 0;
        /// The shared counts of records held by several.
        std::shared_ptr<engine::BlockPool> shares = std::make_shared<engine::BlockPool>(InitialRoom);
    };

public:
    /// Gives a record back to the free list it came from, reset to neutral. The pool is shared, so a
    /// record may outlive its Factory (zombies in the object pools do): the last owner frees it.
    class Recycler {
    public:
        Recycler() noexcept = default;
        explicit Recycler(std::shared_ptr<Pool> pool) noexcept : _pool(std::move(pool)) {}
        void operator()(DamageInfo* info) const noexcept;

    private:
        friend class DamageInfo;
        std::shared_ptr<Pool> _pool;
    };
    /// The owning, move-only hold on one hit.
    using Handle = std::unique_ptr<DamageInfo, Recycler>;

    DamageInfo(const DamageInfo&) = delete;
    DamageInfo& operator=(const DamageInfo&) = delete;
    ~DamageInfo() = default;

    shared::Character Character = shared::Character::All;  ///< the attacker; All for damage-over-time ticks
    int WeaponIndex = 0;                                   ///< index of the attacker's weapon (sounds)
    glm::vec3 CharPosition{0.0F};                          ///< attacker's position (zero for the Hand)
    shared::DamageType DamageType = shared::DamageType::None;
    glm::vec3 TargetPosition{0.0F};  ///< where the hit lands
    shared::WeaponTag Tags = shared::WeaponTag::None;
    float ExplosionSphereRadius = 0.0F;  ///< set by an area attack before it deals damage
    std::shared_ptr<DotItem> Dot;        ///< damage over time the hit hands over, or null
    shared::PhysicsType Physics = shared::PhysicsType::None;
    shared::DamageModifier Modifier = shared::DamageModifier::None;
    shared::ZombieFX HitFX = shared::ZombieFX::Unknown;
    shared::ZombieFX DieFX = shared::ZombieFX::Unknown;

    /// The hit held by several, as an area attack, a projectile or a puddle holds it: its shared
    /// count comes from its pool's blocks, so that sharing allocates nothing once warm.
    [[nodiscard]] static std::shared_ptr<DamageInfo> Share(Handle hit);

    [[nodiscard]] const bignum::InfInt& GetDamage() const noexcept { return *_damage; }
    /// Whether the weapon's tags contain `tag`.
    [[nodiscard]] bool HasTag(shared::WeaponTag tag) const noexcept {
        return (static_cast<std::int32_t>(Tags) & static_cast<std::int32_t>(tag)) != 0;
    }
    void UpdateInfo(float exploRadius) noexcept { ExplosionSphereRadius = exploRadius; }

    /// An attacker's hit as Factory::Create makes it; only the damage has no default.
    struct Definition {
        shared::Character character = shared::Character::All;            ///< the attacker
        int weaponIndex = 0;                                             ///< the attacker's weapon (sounds)
        glm::vec3 charPosition{0.0F};                                    ///< world units; zero for the Hand
        const bignum::InfInt& damage;                                    ///< copied into the record
        shared::DamageType damageType = shared::DamageType::None;        ///< the weapon's kind of damage
        glm::vec3 targetPosition{0.0F};                                  ///< where it lands, world units
        shared::WeaponTag tags = shared::WeaponTag::None;                ///< the weapon's tags
        shared::PhysicsType physics = shared::PhysicsType::None;         ///< how a hit zombie is thrown
        std::shared_ptr<DotItem> dot = nullptr;                          ///< handed over; null: none
        shared::DamageModifier modifier = shared::DamageModifier::None;  ///< night or the Hand's boost
        shared::ZombieFX hitFX = shared::ZombieFX::Unknown;              ///< effect on a hit; Unknown: none
        shared::ZombieFX dieFX = shared::ZombieFX::Unknown;              ///< effect on a kill; Unknown: none
    };

    class Factory {
    public:
        /// An attacker's hit; the damage is copied.
        [[nodiscard]] Handle Create(Definition definition) const;
        /// Damage over time: `enabling` hands the item over with damage 0 (a puddle); otherwise one
        /// tick whose damage is the item's DPS itself.
        [[nodiscard]] Handle Create(std::shared_ptr<DotItem> dot, bool enabling) const;
        /// Points a tick record made by Create(dot, false) at another item (null: at none, damage 0),
        /// so that a zombie ticks with one record and no allocation.
        void Refill(DamageInfo& tick, std::shared_ptr<DotItem> dot) const noexcept;

    private:
        /// A free record, or a new one while the pool is still warming up.
        [[nodiscard]] Handle Take() const;

        // Behind a pointer so that the const Create can reuse records (the game is single-threaded)
        // and so that records given back after the Factory is gone still find their pool.
        std::shared_ptr<Pool> _pool = std::make_shared<Pool>();
    };

private:
    DamageInfo() = default;
    /// Back to a freshly made record, keeping the capacity of the copied damage.
    void Clear() noexcept;

    /// The damage read by GetDamage: _ownDamage, the ticking item's DPS or the shared zero.
    const bignum::InfInt* _damage = &bignum::InfInt::Zero;
    bignum::InfInt _ownDamage;
    /// The item whose DPS a tick reads, kept alive for as long as the record.
    std::shared_ptr<const DotItem> _damageSource;
};

}  // namespace gravetap::shared
