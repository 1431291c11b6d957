/*
 * Gives an image its sprite while clearing any earlier tint with white, and widens a grade's
 * configured colour to four channels with full alpha.
 */
#include "game/windows/WindowSprites.h"

#include "engine/ui/Image.h"
#include "game/ui/SpriteConfigAsset.h"

namespace gravetap::windows {

void WindowSprites::Show(engine::Image& image, std::string_view sprite) {
    image.SetSpriteName(sprite);
    image.SetColour(glm::vec4{1.0F});
}

glm::vec4 WindowSprites::GradeColour(const ui::SpriteConfigAsset& sprites,
                                     shared::PuzzleLevel level) noexcept {
    return glm::vec4{sprites.GetPuzzleLevelColor(level), 1.0F};
}

}  // namespace gravetap::windows
