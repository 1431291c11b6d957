// The Hedgehog's grenade: one of four models by the kind of its hit, and one of two trigger shapes,
// the long one for fire grenades and the short one for the others.
#pragma once

#include <array>
#include <cstddef>

#include "game/combat/CharacterShot.h"

namespace gravetap::engine {
class CapsuleCollider;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::combat {

class HedgehogGrenadeProjectile final : public CharacterShot {
public:
    static constexpr std::size_t ModelCount = 4;
    static constexpr std::size_t ColliderCount = 2;

    using CharacterShot::CharacterShot;

    /// The base's body and trail, and the four models in children.
    void Awake() override;
    /// Collider 0 exactly for fire, collider 1 for the rest; model 0 fire, 1 electro, 2 armour,
    /// 3 acid, none for other kinds.
    void SwitchProjectileModel() override;

    [[nodiscard]] engine::Transform& Model(std::size_t index) const noexcept { return *_models[index]; }
    [[nodiscard]] engine::CapsuleCollider& ShapeCollider(std::size_t index) const noexcept {
        return *_colliders[index];
    }

protected:
    /// Two capsule triggers in children, riding the body.
    void BuildShape() override;

private:
    std::array<engine::Transform*, ModelCount> _models{};
    std::array<engine::CapsuleCollider*, ColliderCount> _colliders{};
};

}  // namespace gravetap::combat
