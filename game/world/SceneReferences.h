// What the program places in the scene before the game is composed and hands to the composition
// root as it is: the battlefield's ground, its map data, the cameras the game looks through, the
// barricades and the places where the defenders and the tank boost's fighters stand.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/shared/Character.h"

namespace gravetap::engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace gravetap::engine


namespace gravetap::world {

class MapData;

/// The eight animal defenders in the roster's order, which is the order of the defenders' places.
inline constexpr std::array<shared::Character, 8> DefenderOrder{
    shared::Character::Panda,    shared::Character::Kitty, shared::Character::Lizard,
    shared::Character::Racoon,   shared::Character::Pig,   shared::Character::Hedgehog,
    shared::Character::Squirrel, shared::Character::Mole};

[[nodiscard]] constexpr bool IsAnimalDefender(shared::Character character) noexcept {
    return std::find(DefenderOrder.begin(), DefenderOrder.end(), character) != DefenderOrder.end();
}

/// The tank boost's two fighters.
[[nodiscard]] constexpr bool IsTankForce(shared::Character character) noexcept {
    return character == shared::Character::Tankist || character == shared::Character::Tank;
}

/// One defender's authored place on the map; the game puts the defender together on it.
struct DefenderPlace {
    shared::Character character = shared::Character::Panda;
    /// Where the defender stands; it turns this object towards its target.
    engine::SceneObject* root = nullptr;
    /// A box trigger volume (layer "Ignore Raycast") in which it finds its targets.
    engine::SceneObject* attackArea = nullptr;
    /// The trigger volume its splash weapons hit; null for a defender without splash weapons.
    engine::SceneObject* splashArea = nullptr;
    /// A child of the root: where its projectiles start.
    engine::Transform* shotSpawnPoint = nullptr;
    /// Divides the distance to the target to give a projectile's flight time.
    float shotSpeedFactor = 10.0F;
};

struct SceneReferences {
    /// The object that carries the endless ground plane's collider; may be null.
    engine::SceneObject* ground = nullptr;
    /// Where the zombies spawn and walk to; required.
    world::MapData* mapData = nullptr;
    /// The first is the main camera; there must be at least one.
    std::vector<engine::Camera*> cameras;
    /// The object with the barricades' trigger volume; without one the game makes a bare object,
    /// which no zombie ever enters.
    engine::SceneObject* barricades = nullptr;
    /// In the roster's order: Panda, Kitty, Lizard, Racoon, Pig, Hedgehog, Squirrel, Mole; a map
    /// without defenders leaves it empty.
    std::vector<DefenderPlace> defenders{};
    /// Where the tank boost's fighters stand; a map without them has no tank boost (both or neither).
    std::optional<DefenderPlace> tankist{};
    std::optional<DefenderPlace> tank{};
};

}  // namespace gravetap::world
