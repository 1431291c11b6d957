// Looks and walking speed of one kind of zombie, ordinary or boss: one authored entry per pair of
// type and boss flag.
#pragma once

#include <glm/vec3.hpp>

#include "engine/random/IRandom.h"
#include "game/config/ZombieMeshSettings.h"
#include "game/shared/ZombieType.h"

namespace gravetap::config {

struct ZombieSettings {
    bool isBoss = false;  ///< the entry is for the boss of its type
    shared::ZombieType _zombieType = shared::ZombieType::Unknown;  ///< read through GetZombieType()
    float minSpeed = 0.0F;                                           ///< world units per second, at least 0
    float maxSpeed = 0.0F;           ///< world units per second, at least minSpeed
    ZombieMeshSettings mesh;         ///< body of the fire-ash death effect
    glm::vec3 aliveMaterial{1.0F};   ///< linear RGB 0..1 of the living zombie
    glm::vec3 deadMaterial{1.0F};    ///< linear RGB 0..1 put on at death
    glm::vec3 ashDieMaterial{1.0F};  ///< linear RGB 0..1 of the fire-ash effect
    glm::vec3 scale{1.0F};           ///< local scale of the view and the ash effect

    [[nodiscard]] shared::ZombieType GetZombieType() const noexcept { return _zombieType; }
    /// Uniform in [minSpeed, maxSpeed]; equal bounds give exactly that speed.
    [[nodiscard]] float GetSpeed(engine::IRandom& random) const {
        return minSpeed == maxSpeed ? minSpeed : random.Range(minSpeed, maxSpeed);
    }
};

}  // namespace gravetap::config
