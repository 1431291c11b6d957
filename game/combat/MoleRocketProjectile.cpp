// The rocket's +z is its nose; a launch straight up or down keeps the last heading.
#include "game/combat/MoleRocketProjectile.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::combat {

namespace {
// The shortest launch, and the shortest sideways part of one, that still gives a heading to turn
// to.
constexpr float MinimumTurnLength = 1e-4F;
}

void MoleRocketProjectile::Awake() {
    CharacterShot::Awake();
    _rocketTransform = &Context().scene.CreateObject("Rocket", &GetTransform()).GetTransform();
}

void MoleRocketProjectile::Fire(std::shared_ptr<shared::DamageInfo> hit, const glm::vec3& startPosition,
                                const glm::vec3& speed) {
    const glm::vec3 up{0.0F, 1.0F, 0.0F};
    // The cross product with up is as long as the horizontal part of the speed. A speed of (0, 10,
    // 0) gives zero, which leaves no sideways direction to build a rotation from, so the turn is
    // skipped.
    if (glm::length(speed) > MinimumTurnLength && glm::length(glm::cross(speed, up)) > MinimumTurnLength) {
        _rocketTransform->SetRotation(glm::quatLookAtLH(glm::normalize(speed), up));
    }
    // The launch itself happens whether or not the rocket turned.
    CharacterShot::Fire(std::move(hit), startPosition, speed);
}

}  // namespace gravetap::combat
