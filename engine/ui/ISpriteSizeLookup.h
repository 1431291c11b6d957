// Tells the interface how large a sprite is, so an image can take its sprite's own size or keep
// its proportions. The sprite atlas of the renderer (or a test table) answers.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace gravetap::engine {

class ISpriteSizeLookup {
public:
    virtual ~ISpriteSizeLookup() = default;
    /// The sprite's size in pixels, or nothing for an unknown name.
    [[nodiscard]] virtual std::optional<glm::vec2> SpriteSize(std::string_view spriteName) const = 0;
};

}  // namespace gravetap::engine
