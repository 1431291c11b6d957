// The vector reads check shape and finiteness before converting, so a NaN never reaches a transform.
#include "engine/config/ConfigVectors.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace gravetap::engine {

namespace {

// `field` is the complete dotted path for the error text, not a key, so that ReadVector3List can
// pass one ending in [index].
glm::vec3 ToVector3(const ConfigReader& reader, const nlohmann::json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 3) {
        throw ConfigError(reader.FileName(), field, "expected [x, y, z]");
    }
    glm::vec3 vector{0.0F};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const nlohmann::json& component = value[axis];
        // The type test comes first because get<double> throws the JSON library's own error on a
        // string or null, without file or field. Integers count as numbers, so [1, 2, 3] is
        // accepted.
        if (!component.is_number() || !std::isfinite(component.get<double>())) {
            throw ConfigError(reader.FileName(), field, "expected [x, y, z] of finite numbers");
        }
        vector[static_cast<glm::length_t>(axis)] = component.get<float>();
    }
    return vector;
}

// Returns 0 to 15, or -1 for any other character; ReadColour relies on the negative value to spot
// a bad digit.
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

}  // namespace

glm::vec3 ReadVector3(const ConfigReader& reader, std::string_view key) {
    return ToVector3(reader, reader.Raw(key), reader.FieldPath(key));
}

glm::vec3 ReadPositiveVector3(const ConfigReader& reader, std::string_view key) {
    const glm::vec3 vector = ReadVector3(reader, key);
    // Compares the converted floats, so a tiny value such as 1e-60, which rounds to 0 as a float,
    // is refused too.
    if (!(vector.x > 0.0F && vector.y > 0.0F && vector.z > 0.0F)) {
        reader.Fail(key, fmt::format("expected [x, y, z] of numbers above 0, found [{}, {}, {}]", vector.x, vector.y,
                                     vector.z));
    }
    return vector;
}

std::vector<glm::vec3> ReadVector3List(const ConfigReader& reader, std::string_view key) {
    const nlohmann::json& list = reader.Raw(key);
    // Must precede the loop, since size() also counts the members of an object. An empty array
    // passes and gives an empty vector.
    if (!list.is_array()) {
        reader.Fail(key, "expected an array of [x, y, z]");
    }
    std::vector<glm::vec3> vectors;
    vectors.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        vectors.push_back(ToVector3(reader, list[index], fmt::format("{}[{}]", reader.FieldPath(key), index)));
    }
    return vectors;
}

glm::vec3 ReadColour(const ConfigReader& reader, std::string_view key) {
    const std::string text = reader.ReadString(key);
    glm::vec3 colour{0.0F};
    // The length test guards every index below: the loop reads text[1] to text[6] and doesn't
    // start when this is false.
    bool isValid = text.size() == 7 && text[0] == '#';
    for (std::size_t channel = 0; isValid && channel < 3; ++channel) {
        const int high = HexDigit(text[1 + channel * 2]);
        const int low = HexDigit(text[2 + channel * 2]);
        isValid = high >= 0 && low >= 0;
        // In "#FF8000", channel 1 reads '8' and '0', so 8 * 16 + 0 = 128 and 128 / 255 is about
        // 0.502. A bad digit leaves a meaningless number here, but the loop then stops and Fail
        // throws before it is returned.
        colour[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    if (!isValid) {
        reader.Fail(key, "expected a colour \"#RRGGBB\", found \"" + text + "\"");
    }
    return colour;
}

}  // namespace gravetap::engine
