// The Mole's rocket: a projectile whose rocket model turns to face along its launch.
#pragma once

#include "game/combat/CharacterShot.h"

namespace gravetap::engine {
class Transform;
}

namespace gravetap::combat {

class MoleRocketProjectile final : public CharacterShot {
public:
    using CharacterShot::CharacterShot;

    /// The base's body, and the rocket model in a child.
    void Awake() override;
    /// Turns the rocket along `speed`, then launches as every projectile does.
    void Fire(std::shared_ptr<shared::DamageInfo> hit, const glm::vec3& startPosition,
              const glm::vec3& speed) override;

    [[nodiscard]] engine::Transform& RocketTransform() const noexcept { return *_rocketTransform; }

private:
    engine::Transform* _rocketTransform = nullptr;
};

}  // namespace gravetap::combat
