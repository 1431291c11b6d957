// Reads of the vector shapes authored files share: positions and sizes as [x, y, z], colours as
// "#RRGGBB" strings. Errors name the file and the field like every other read.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"

namespace gravetap::engine {

/// Three finite numbers.
[[nodiscard]] glm::vec3 ReadVector3(const ConfigReader& reader, std::string_view key);
/// A ReadVector3 whose three values are all above 0: a size or a scale.
[[nodiscard]] glm::vec3 ReadPositiveVector3(const ConfigReader& reader, std::string_view key);
/// An array of ReadVector3 values; a wrong item is named key[index].
[[nodiscard]] std::vector<glm::vec3> ReadVector3List(const ConfigReader& reader, std::string_view key);
/// "#RRGGBB" as linear 0..1 channels.
[[nodiscard]] glm::vec3 ReadColour(const ConfigReader& reader, std::string_view key);

}  // namespace gravetap::engine
