// What the area attack, projectile and puddle tests share: the zombie road of the zombie tests with
// the seventeen projectile pools bound on it, the pool service, and hits made to order.
#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "game/combat/ProjectilePool.h"
#include "game/combat/ProjectileServices.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/DotSettings.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::combat::rig {

/// One hit as a test describes it; the rest of the record is neutral.
struct Shot {
    // The defaults describe a hit that a pool serves, so a test names only the fields it cares
    // about. Designated initializers must follow the order of these fields, which makes reordering
    // them a breaking change for the callers.
    shared::Character character = shared::Character::Panda;
    long damage = 10;
    shared::DamageType damageType = shared::DamageType::Basic;
    shared::WeaponTag tags = shared::WeaponTag::Basic;
    shared::PhysicsType physics = shared::PhysicsType::None;
    glm::vec3 target{0.0F};
    // Null unless a test supplies one, so an ordinary hit carries no damage over time.
    std::shared_ptr<shared::DotItem> dot{};
};

class ProjectileField : public zombies::rig::ZombieField {
protected:
    ProjectileField() : ProjectileField(LoadLooks()) {}
    // Derived fixtures can pass their own looks or puddle duration through this constructor. The
    // pools are bound in the body because the base class and the context member must be complete
    // by then, and the pool service is created on the container after that.
    explicit ProjectileField(config::ProjectilesConfig projectileLooks, float puddleDuration = 4.0F)
        : looks(std::move(projectileLooks)),
          dots{.damagePercent = 20, .duration = 3.0F, .puddleDuration = puddleDuration} {
        ProjectilePool::BindPools(pools, poolConfig, poolContainers, context);
        projectilePool = std::make_unique<ProjectilePool>(pools);
    }

    // Static because the delegating constructor calls it for an argument, before the base class or
    // any member exists.
    [[nodiscard]] static config::ProjectilesConfig LoadLooks() { return config::ProjectilesConfig::Load(ConfigFolder()); }

    [[nodiscard]] std::shared_ptr<shared::DamageInfo> MakeHit(const Shot& shot) const {
        return damageFactory.Create({.character = shot.character,
                                     .damage = bignum::InfInt(shot.damage),
                                     .damageType = shot.damageType,
                                     .targetPosition = shot.target,
                                     .tags = shot.tags,
                                     .physics = shot.physics,
                                     .dot = shot.dot});
    }
    [[nodiscard]] std::shared_ptr<shared::DotItem> MakeDot(shared::DamageType type, float duration, long dps) const {
        return dotFactory.Create(type, duration, bignum::InfInt(dps));
    }

    config::ProjectilesConfig looks;
    shared::DotSettings dots;
    shared::DotItem::Factory dotFactory;
    // Built from looks and dots, so it has to stay declared below them.
    ProjectileServices context{.scene = *scene,
                              .scheduler = scheduler,
                              .tweens = tweens,
                              .physics = world,
                              .time = loop.Time(),
                              .random = random,
                              .particles = particles,
                              .zombieCollection = collection,
                              .dotSettings = dots,
                              .looks = looks};
    // A pointer, so that its creation can wait until the constructor body has bound the pools.
    // Being the last member, it is destroyed before the others and before the base class's pools.
    std::unique_ptr<ProjectilePool> projectilePool;
};

}  // namespace gravetap::combat::rig
