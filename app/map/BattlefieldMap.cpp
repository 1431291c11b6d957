// Reading the map file. Vectors are JSON arrays of three numbers and colours "#RRGGBB" strings;
// the few fields with a sensible default (rotation, tag, layer, draw layer) may be left out.
#include "app/map/BattlefieldMap.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/config/ConfigReader.h"

namespace gravetap::app {

namespace {

using engine::ConfigError;
using engine::ConfigReader;

/// Three finite numbers; `field` is the path errors name.
glm::vec3 ToVector(const ConfigReader& reader, const nlohmann::json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 3) {
        throw ConfigError(reader.FileName(), field, "expected [x, y, z]");
    }
    glm::vec3 vector{0.0F};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto& component = value[axis];
        if (!component.is_number() || !std::isfinite(component.get<double>())) {
            throw ConfigError(reader.FileName(), field, "expected [x, y, z] of finite numbers");
        }
        vector[static_cast<glm::length_t>(axis)] = component.get<float>();
    }
    return vector;
}

glm::vec3 ReadVector(const ConfigReader& reader, std::string_view key) {
    return ToVector(reader, reader.Raw(key), reader.FieldPath(key));
}

glm::vec3 ReadVectorOr(const ConfigReader& reader, std::string_view key, glm::vec3 fallback) {
    return reader.Has(key) ? ReadVector(reader, key) : fallback;
}

std::vector<glm::vec3> ReadVectorList(const ConfigReader& reader, std::string_view key) {
    const nlohmann::json& list = reader.Raw(key);
    if (!list.is_array()) {
        reader.Fail(key, "expected an array of [x, y, z]");
    }
    std::vector<glm::vec3> vectors;
    vectors.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        vectors.push_back(ToVector(reader, list[index], fmt::format("{}[{}]", reader.FieldPath(key), index)));
    }
    return vectors;
}

int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

glm::vec3 ReadColour(const ConfigReader& reader, std::string_view key) {
    const std::string text = reader.ReadString(key);
    glm::vec3 colour{0.0F};
    bool isValid = text.size() == 7 && text[0] == '#';
    for (std::size_t channel = 0; isValid && channel < 3; ++channel) {
        const int high = HexDigit(text[1 + channel * 2]);
        const int low = HexDigit(text[2 + channel * 2]);
        isValid = high >= 0 && low >= 0;
        colour[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    if (!isValid) {
        reader.Fail(key, "expected a colour \"#RRGGBB\", found \"" + text + "\"");
    }
    return colour;
}

SceneLook ReadLook(const ConfigReader& reader) {
    SceneLook look;
    look.skyColour = ReadColour(reader, "skyColour");
    look.groundColour = ReadColour(reader, "groundColour");
    look.groundHeight = reader.ReadFloat("groundHeight");
    look.lightDirection = ReadVector(reader, "lightDirection");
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
    camera.position = ReadVector(reader, "position");
    camera.rotation = ReadVector(reader, "rotation");
    camera.fieldOfView = reader.ReadFloatInRange("fieldOfView", 1.0F, 179.0F);
    camera.nearClipPlane = reader.ReadFloatAtLeast("nearClipPlane", 0.001F);
    camera.farClipPlane = reader.ReadFloat("farClipPlane");
    if (!(camera.farClipPlane > camera.nearClipPlane)) {
        reader.Fail("farClipPlane", "must be beyond nearClipPlane");
    }
    reader.WarnUnreadKeys();
    return camera;
}

ShapeDefinition ReadShape(const ConfigReader& reader) {
    ShapeDefinition shape;
    shape.kind = reader.ReadEnum<ShapeKind>("kind");
    if (shape.kind == ShapeKind::Capsule) {
        shape.radius = reader.ReadFloatAtLeast("radius", 0.001F);
        shape.height = reader.ReadFloatAtLeast("height", 2.0F * shape.radius);
    } else {
        shape.size = ReadVector(reader, "size");
        if (!(shape.size.x > 0.0F && shape.size.y > 0.0F && shape.size.z > 0.0F)) {
            reader.Fail("size", "every side must be positive");
        }
    }
    shape.colour = ReadColour(reader, "colour");
    if (reader.Has("drawLayer")) {
        shape.drawLayer = reader.ReadInt("drawLayer");
    }
    reader.WarnUnreadKeys();
    return shape;
}

MapObjectDefinition ReadObject(const ConfigReader& reader) {
    MapObjectDefinition object;
    object.name = reader.ReadString("name");
    if (object.name.empty() || object.name.find('/') != std::string::npos) {
        reader.Fail("name", "must be non-empty and without \"/\" (names make the object's path)");
    }
    object.position = ReadVector(reader, "position");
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
    layout.zombieSpawnPoints = ReadVectorList(reader, "zombieSpawnPoints");
    layout.bossSpawnPoints = ReadVectorList(reader, "bossSpawnPoints");
    if (layout.zombieSpawnPoints.empty()) {
        reader.Fail("zombieSpawnPoints", "needs at least one point");
    }
    if (layout.bossSpawnPoints.empty()) {
        reader.Fail("bossSpawnPoints", "needs at least one point");
    }
    reader.WarnUnreadKeys();
    return layout;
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
    for (const int factor : {0, 1}) {
        bool isServed = false;
        for (const auto& layout : map.spawnLayouts) {
            isServed = isServed || layout.factor == factor;
        }
        if (!isServed) {
            reader.Fail("spawnLayouts", fmt::format("no layout for screen-shape factor {}", factor));
        }
    }
    map.zombieTarget = ReadVector(reader, "zombieTarget");
    reader.WarnUnreadKeys();
    return map;
}

}  // namespace

BattlefieldMap BattlefieldMap::FromFile(const std::filesystem::path& file, std::string displayName) {
    return Read(ConfigReader::FromFile(file, std::move(displayName)));
}

BattlefieldMap BattlefieldMap::FromText(std::string_view text, std::string fileName) {
    return Read(ConfigReader::FromText(text, std::move(fileName)));
}

}  // namespace gravetap::app
