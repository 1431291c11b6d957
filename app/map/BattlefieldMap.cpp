// Reading the map file. Vectors are JSON arrays of three numbers and colours "#RRGGBB" strings;
// the few fields with a sensible default (rotation, tag, layer, draw layer) may be left out.
#include "app/map/BattlefieldMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/config/ConfigReader.h"
#include "engine/config/ConfigVectors.h"
#include "engine/enums/EnumNames.h"
#include "game/world/SceneReferences.h"

namespace gravetap::app {

namespace {

using engine::ConfigError;
using engine::ConfigReader;

// Reads the map's JSON into a BattlefieldMap and checks it on the way. FromFile and FromText both
// make a ConfigReader for the document and pass it to Read, which hands each section's child
// reader to the function for that section. A broken rule is reported through Fail with the key at
// fault, and the code after such a call counts on it not returning. WarnUnreadKeys comes last for
// a section, once the known keys have been asked for, so that it looks only at what is left.
glm::vec3 ReadVectorOr(const ConfigReader& reader, std::string_view key, glm::vec3 fallback) {
    return reader.Has(key) ? engine::ReadVector3(reader, key) : fallback;
}


SceneLook ReadLook(const ConfigReader& reader) {
    SceneLook look;
    look.skyColour = engine::ReadColour(reader, "skyColour");
    look.groundColour = engine::ReadColour(reader, "groundColour");
    look.groundHeight = reader.ReadFloat("groundHeight");
    look.lightDirection = engine::ReadVector3(reader, "lightDirection");
    // Adding absolute values keeps opposite signs from cancelling: [1, -1, 0] sums to 2, not 0.
    // The negated test also refuses NaN, for which the comparison is false. The vector is not
    // normalised here.
    if (!(std::abs(look.lightDirection.x) + std::abs(look.lightDirection.y) +
              std::abs(look.lightDirection.z) >
          0.0F)) {
        reader.Fail("lightDirection", "must not be [0, 0, 0]");
    }
    look.ambient = reader.ReadFloatInRange("ambient", 0.0F, 1.0F);
    reader.WarnUnreadKeys();
    return look;
}

CameraPlacement ReadCamera(const ConfigReader& reader) {
    CameraPlacement camera;
    camera.position = engine::ReadVector3(reader, "position");
    camera.rotation = engine::ReadVector3(reader, "rotation");
    camera.fieldOfView = reader.ReadFloatInRange("fieldOfView", 1.0F, 179.0F);
    camera.nearClipPlane = reader.ReadFloatAtLeast("nearClipPlane", 0.001F);
    camera.farClipPlane = reader.ReadFloat("farClipPlane");
    // BattlefieldBuilder relies on this rule when it chooses the order for setting the two planes.
    // Equal planes are refused too.
    if (!(camera.farClipPlane > camera.nearClipPlane)) {
        reader.Fail("farClipPlane", "must be beyond nearClipPlane");
    }
    reader.WarnUnreadKeys();
    return camera;
}

ShapeDefinition ReadShape(const ConfigReader& reader) {
    ShapeDefinition shape;
    // The kind is read first because it decides which keys are asked for: radius and height for a
    // capsule, size for a box or a ramp. A size given for a capsule is not read and is left for
    // WarnUnreadKeys.
    shape.kind = reader.ReadEnum<ShapeKind>("kind");
    if (shape.kind == ShapeKind::Capsule) {
        shape.radius = reader.ReadFloatAtLeast("radius", 0.001F);
        // The height includes both rounded ends, so it cannot be below two radii: a radius of 0.5
        // needs a height of at least 1, which makes a sphere.
        shape.height = reader.ReadFloatAtLeast("height", 2.0F * shape.radius);
    } else {
        shape.size = engine::ReadPositiveVector3(reader, "size");
    }
    shape.colour = engine::ReadColour(reader, "colour");
    if (reader.Has("drawLayer")) {
        shape.drawLayer = reader.ReadInt("drawLayer");
    }
    reader.WarnUnreadKeys();
    return shape;
}

// Calls itself for each child, so nested objects meet the same checks as those at the top of the
// map.
MapObjectDefinition ReadObject(const ConfigReader& reader) {
    MapObjectDefinition object;
    object.name = reader.ReadString("name");
    if (object.name.empty() || object.name.find('/') != std::string::npos) {
        reader.Fail("name", "must be non-empty and without \"/\" (names make the object's path)");
    }
    object.position = engine::ReadVector3(reader, "position");
    object.rotation = ReadVectorOr(reader, "rotation", glm::vec3{0.0F});
    if (reader.Has("tag")) {
        object.tag = reader.ReadString("tag");
    }
    if (reader.Has("layer")) {
        object.layer = reader.ReadInt("layer");
        if (object.layer < 0 || object.layer > 31) {
            reader.Fail("layer", fmt::format("must be between 0 and 31, found {}", object.layer));
        }
    }
    if (reader.Has("shape")) {
        object.shape = ReadShape(reader.Child("shape"));
    }
    if (reader.Has("children")) {
        const std::size_t count = reader.ArraySize("children");
        object.children.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            object.children.push_back(ReadObject(reader.Item("children", index)));
        }
    }
    reader.WarnUnreadKeys();
    return object;
}

SpawnLayoutDefinition ReadSpawnLayout(const ConfigReader& reader) {
    SpawnLayoutDefinition layout;
    layout.factor = reader.ReadInt("factor");
    if (layout.factor != 0 && layout.factor != 1) {
        reader.Fail("factor", fmt::format("must be 0 or 1, found {}", layout.factor));
    }
    layout.zombieSpawnPoints = engine::ReadVector3List(reader, "zombieSpawnPoints");
    layout.bossSpawnPoints = engine::ReadVector3List(reader, "bossSpawnPoints");
    // An empty list would leave the layout with nowhere to spawn, so it is refused here, and below
    // for bosses as well.
    if (layout.zombieSpawnPoints.empty()) {
        reader.Fail("zombieSpawnPoints", "needs at least one point");
    }
    if (layout.bossSpawnPoints.empty()) {
        reader.Fail("bossSpawnPoints", "needs at least one point");
    }
    layout.triggerSize = engine::ReadPositiveVector3(reader, "triggerSize");
    reader.WarnUnreadKeys();
    return layout;
}

// The position is the middle of the base, not the centre: BuildTriggerVolume raises the box by
// half its height.
TriggerVolumeDefinition ReadTriggerVolume(const ConfigReader& reader) {
    TriggerVolumeDefinition volume;
    volume.position = engine::ReadVector3(reader, "position");
    volume.size = engine::ReadPositiveVector3(reader, "size");
    reader.WarnUnreadKeys();
    return volume;
}

/// Everything of a place but whose it is.
DefenderPlaceDefinition ReadPlace(const ConfigReader& reader, shared::Character character) {
    DefenderPlaceDefinition place;
    place.character = character;
    place.position = engine::ReadVector3(reader, "position");
    place.rotation = ReadVectorOr(reader, "rotation", glm::vec3{0.0F});
    place.shotSpawnPoint = engine::ReadVector3(reader, "shotSpawnPoint");
    place.shotSpeedFactor = reader.ReadFloat("shotSpeedFactor");
    if (!(place.shotSpeedFactor > 0.0F)) {
        // It divides the distance to the target: zero or less gives no flight time.
        reader.Fail("shotSpeedFactor", "must be above 0");
    }
    place.attackArea = ReadTriggerVolume(reader.Child("attackArea"));
    if (reader.Has("splashArea")) {
        place.splashArea = ReadTriggerVolume(reader.Child("splashArea"));
    }
    reader.WarnUnreadKeys();
    return place;
}

// Reads the character before handing the same reader to ReadPlace, whose closing WarnUnreadKeys
// would otherwise find that key unread. The tank forces come through ReadTankForces instead.
DefenderPlaceDefinition ReadDefender(const ConfigReader& reader) {
    const auto character = reader.ReadEnum<shared::Character>("character");
    if (!world::IsAnimalDefender(character)) {
        reader.Fail("character", fmt::format("must be one of the eight animals, found \"{}\"",
                                             engine::EnumName(character)));
    }
    return ReadPlace(reader, character);
}

/// Both places or neither: the boost hires the two together.
void ReadTankForces(const ConfigReader& reader, BattlefieldMap& map) {
    // The two places are told apart by their keys, so no `character` is read from them. Each place
    // warns about its own unread keys; the last call covers keys beside the two.
    const ConfigReader forces = reader.Child("tankForces");
    map.tankist = ReadPlace(forces.Child("tankist"), shared::Character::Tankist);
    map.tank = ReadPlace(forces.Child("tank"), shared::Character::Tank);
    forces.WarnUnreadKeys();
}

/// Every animal once, in the roster's order: the roster and its saves count on all eight.
std::vector<DefenderPlaceDefinition> ReadDefenders(const ConfigReader& reader) {
    std::vector<DefenderPlaceDefinition> listed;
    const std::size_t count = reader.ArraySize("defenders");
    listed.reserve(count);
    // Searches `listed` as it stands at the call, so it serves both the duplicate check while
    // reading and the lookup while sorting. Its result must not be kept across a push_back.
    const auto placeOf = [&listed](shared::Character character) {
        return std::find_if(listed.begin(), listed.end(),
                            [character](const auto& place) { return place.character == character; });
    };
    for (std::size_t index = 0; index < count; ++index) {
        const ConfigReader item = reader.Item("defenders", index);
        DefenderPlaceDefinition place = ReadDefender(item);
        if (placeOf(place.character) != listed.end()) {
            item.Fail("character", fmt::format("{} is placed twice", engine::EnumName(place.character)));
        }
        listed.push_back(std::move(place));
    }
    std::vector<DefenderPlaceDefinition> ordered;
    ordered.reserve(listed.size());
    // The result follows the roster whatever order the file uses, and an animal missing from the
    // file shows up as `found` at the end. Fail must leave the function then, since `found` is
    // dereferenced right after.
    for (const shared::Character character : world::DefenderOrder) {
        const auto found = placeOf(character);
        if (found == listed.end()) {
            reader.Fail("defenders", fmt::format("no place for {}", engine::EnumName(character)));
        }
        ordered.push_back(std::move(*found));
    }
    return ordered;
}

BattlefieldMap Read(const ConfigReader& reader) {
    BattlefieldMap map;
    map.look = ReadLook(reader.Child("look"));
    map.camera = ReadCamera(reader.Child("camera"));
    const std::size_t objectCount = reader.ArraySize("objects");
    map.objects.reserve(objectCount);
    for (std::size_t index = 0; index < objectCount; ++index) {
        map.objects.push_back(ReadObject(reader.Item("objects", index)));
    }
    const std::size_t layoutCount = reader.ArraySize("spawnLayouts");
    for (std::size_t index = 0; index < layoutCount; ++index) {
        map.spawnLayouts.push_back(ReadSpawnLayout(reader.Item("spawnLayouts", index)));
    }
    // Several layouts may share a factor, but each of the two factors needs one: a map with
    // factors 0 and 0 passes for 0 and fails for 1.
    for (const int factor : {0, 1}) {
        bool isServed = false;
        for (const auto& layout : map.spawnLayouts) {
            isServed = isServed || layout.factor == factor;
        }
        if (!isServed) {
            reader.Fail("spawnLayouts", fmt::format("no layout for screen-shape factor {}", factor));
        }
    }
    map.zombieTarget = engine::ReadVector3(reader, "zombieTarget");
    // A missing optional section leaves its field empty, and the builder then builds nothing for
    // it.
    if (reader.Has("barricadesTrigger")) {
        map.barricadesTrigger = ReadTriggerVolume(reader.Child("barricadesTrigger"));
    }
    // Leaving the key out means no defenders. An empty list is not the same: ReadDefenders then
    // fails on the first animal of the roster.
    if (reader.Has("defenders")) {
        map.defenders = ReadDefenders(reader);
    }
    if (reader.Has("tankForces")) {
        ReadTankForces(reader, map);
    }
    reader.WarnUnreadKeys();
    return map;
}

}  // namespace

BattlefieldMap BattlefieldMap::FromFile(const std::filesystem::path& file, std::string displayName) {
    return Read(ConfigReader::FromFile(file, std::move(displayName)));
}

// From Read onwards this is the same path as FromFile, so text held in memory meets the same
// checks as a file.
BattlefieldMap BattlefieldMap::FromText(std::string_view text, std::string fileName) {
    return Read(ConfigReader::FromText(text, std::move(fileName)));
}

}  // namespace gravetap::app
