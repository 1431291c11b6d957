// The authored battlefield as read from its map file: the look of sky, ground and light, the phone
// game's camera, the tree of solid objects, the spawn layouts per screen shape, the zombie target,
// the barricades' trigger volume and the places of the defenders.
#pragma once

#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/map/ShapeKind.h"
#include "game/shared/Character.h"

namespace gravetap::app {

/// Colours are linear 0..1 RGB, written "#RRGGBB" in the file.
struct SceneLook {
    glm::vec3 skyColour{0.6F, 0.8F, 0.9F};
    glm::vec3 groundColour{0.35F, 0.5F, 0.3F};
    /// World height of the endless ground plane, metres.
    float groundHeight = 0.0F;
    /// The direction the light travels (towards the ground), any length.
    glm::vec3 lightDirection{-0.3F, -1.0F, 0.5F};
    /// Share of a face's colour it keeps when facing away from the light, 0..1.
    float ambient = 0.5F;
};

struct CameraPlacement {
    glm::vec3 position{0.0F};
    /// Euler angles in degrees: pitch (positive looks down), yaw, roll.
    glm::vec3 rotation{0.0F};
    /// Vertical, degrees.
    float fieldOfView = 60.0F;
    float nearClipPlane = 0.3F;
    float farClipPlane = 500.0F;
};

struct ShapeDefinition {
    ShapeKind kind = ShapeKind::Box;
    /// Box and ramp: the extent on each axis, metres.
    glm::vec3 size{1.0F};
    /// Capsule: radius and total height (caps included), metres.
    float radius = 0.5F;
    float height = 2.0F;
    glm::vec3 colour{1.0F};
    /// Lower layers are drawn first whatever their depth, so that flat things go under what stands
    /// on them: 0 the ground's own patches (the road), 1 what lies on those (markings), 2 the rest.
    int drawLayer = 2;
};

struct MapObjectDefinition {
    std::string name;
    /// Relative to the parent object; rotation in Euler degrees.
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<ShapeDefinition> shape;
    std::vector<MapObjectDefinition> children;
};

/// The spawn points that serve one screen-shape class (1: 9:16 and taller, 0: the rest).
struct SpawnLayoutDefinition {
    int factor = 0;
    /// Where zombies and bosses stand on the ground when placed.
    std::vector<glm::vec3> zombieSpawnPoints;
    std::vector<glm::vec3> bossSpawnPoints;
    /// Edge lengths of every point's trigger box, metres, standing on the point: a point is taken
    /// until the zombie placed there has walked out of it.
    glm::vec3 triggerSize{1.5F, 2.0F, 1.5F};
};

/// A box trigger standing on the ground at `position` (its bottom face's centre), axis-aligned.
struct TriggerVolumeDefinition {
    glm::vec3 position{0.0F};
    /// Edge lengths, metres.
    glm::vec3 size{1.0F};
};

/// Where one animal defender, the tankist or the tank stands and fights from.
struct DefenderPlaceDefinition {
    shared::Character character = shared::Character::Panda;
    /// On the ground, where its feet are; rotation in Euler degrees.
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};
    /// Where its projectiles start, relative to where it stands.
    glm::vec3 shotSpawnPoint{0.0F};
    /// Divides the distance to the target to give a projectile's flight time; above 0.
    float shotSpeedFactor = 10.0F;
    /// Where it finds its targets; it should take in the barricades, whose zombies come first.
    TriggerVolumeDefinition attackArea;
    /// What its splash weapons hit; only defenders with splash weapons need one.
    std::optional<TriggerVolumeDefinition> splashArea;
};

struct BattlefieldMap {
    SceneLook look;
    CameraPlacement camera;
    std::vector<MapObjectDefinition> objects;
    std::vector<SpawnLayoutDefinition> spawnLayouts;
    glm::vec3 zombieTarget{0.0F};
    /// Where the zombies that reach the barricades stand and wear them down; a map may have none.
    std::optional<TriggerVolumeDefinition> barricadesTrigger;
    /// Empty for a map without defenders, otherwise all eight animals in the roster's order
    /// (Panda to Mole), whatever order the file lists them in.
    std::vector<DefenderPlaceDefinition> defenders;
    /// Where the tankist and the tank stand: both, or neither for a map without the tank boost.
    std::optional<DefenderPlaceDefinition> tankist;
    std::optional<DefenderPlaceDefinition> tank;

    /// Reads a map file; throws engine::ConfigError naming the file and the field when a field is
    /// missing or wrong. `displayName` is how errors name the file.
    [[nodiscard]] static BattlefieldMap FromFile(const std::filesystem::path& file,
                                                 std::string displayName = {});
    [[nodiscard]] static BattlefieldMap FromText(std::string_view text, std::string fileName);
};

}  // namespace gravetap::app
