// The fire grenade's shape is longer than the others': its capsule stands twice as tall.
#include "game/combat/HedgehogGrenadeProjectile.h"

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"

namespace gravetap::combat {

namespace {

/// Which model shows a hit of `type`; ModelCount for none.
std::size_t ModelOf(shared::DamageType type) noexcept {
    // The four cases must keep the order in which Awake fills _models, because the result is used
    // as an index there.
    switch (type) {
        case shared::DamageType::Fire:
            return 0;
        case shared::DamageType::Electro:
            return 1;
        case shared::DamageType::Armor:
            return 2;
        case shared::DamageType::Acid:
            return 3;
        default:
            // ModelCount is one past the last index, so no model matches it and
            // SwitchProjectileModel hides all four.
            return HedgehogGrenadeProjectile::ModelCount;
    }
}

}  // namespace

void HedgehogGrenadeProjectile::Awake() {
    CharacterShot::Awake();
    for (std::size_t index = 0; index < ModelCount; ++index) {
        // The models hang under the grenade's own transform, so they ride with it, and the array
        // keeps their transforms for switching later.
        _models[index] =
            &Context().scene.CreateObject("Model" + std::to_string(index), &GetTransform()).GetTransform();
    }
}

void HedgehogGrenadeProjectile::BuildShape() {
    const float radius = Settings().radius;
    for (std::size_t index = 0; index < ColliderCount; ++index) {
        engine::SceneObject& child =
            Context().scene.CreateObject("Collider" + std::to_string(index), &GetTransform());
        // With a radius of 0.5 collider 0 gets a height of 2.0 and collider 1 a height of 1.0.
        const float height = index == 0 ? 4.0F * radius : 2.0F * radius;
        _colliders[index] = &child.AddComponent<engine::CapsuleCollider>(Context().physics, radius, height);
        _colliders[index]->SetIsTrigger(true);
    }
}

// Reads the kind from the current hit without a null check, so a hit must be set first. The two
// colliders get opposite conditions, so exactly one is enabled. An acid hit, for example, enables
// collider 1 and shows model 3.
void HedgehogGrenadeProjectile::SwitchProjectileModel() {
    const shared::DamageType type = Hit()->DamageType;
    _colliders[0]->SetEnabled(type == shared::DamageType::Fire);
    _colliders[1]->SetEnabled(type != shared::DamageType::Fire);
    const std::size_t shown = ModelOf(type);
    for (std::size_t index = 0; index < ModelCount; ++index) {
        _models[index]->Owner().SetActive(index == shown);
    }
}

}  // namespace gravetap::combat
