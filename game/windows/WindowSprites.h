// The sprites of the windows, taken from the visual configuration: images show their sprite
// untinted, and a grade's colour as an opaque tint.
#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "game/shared/PuzzleLevel.h"

namespace gravetap::engine {
class Image;
}
namespace gravetap::ui {
class SpriteConfigAsset;
}

namespace gravetap::windows::WindowSprites {

/// The image shows the sprite as drawn.
void Show(engine::Image& image, std::string_view sprite);
/// The grade's colour; the blocked grade shows as the simple one.
[[nodiscard]] glm::vec4 GradeColour(const ui::SpriteConfigAsset& sprites, shared::PuzzleLevel level) noexcept;

}  // namespace gravetap::windows::WindowSprites
