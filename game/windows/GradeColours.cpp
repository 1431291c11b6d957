/*
 * Gives each collection grade a fixed opaque colour for the windows to draw it in.
 */
#include "game/windows/GradeColours.h"

namespace gravetap::windows {

glm::vec4 GradeColours::Of(shared::PuzzleLevel level) noexcept {
    using shared::PuzzleLevel;
    switch (level) {
        case PuzzleLevel::Bronze: return {0.80F, 0.50F, 0.20F, 1.0F};
        case PuzzleLevel::Silver: return {0.75F, 0.78F, 0.82F, 1.0F};
        case PuzzleLevel::Gold: return {0.98F, 0.82F, 0.22F, 1.0F};
        case PuzzleLevel::Diamond: return {0.55F, 0.90F, 0.98F, 1.0F};
        // Levels without a case, the simple and the blocked grade among them, share this
        // grey-green.
        default: return {0.55F, 0.58F, 0.52F, 1.0F};
    }
}

}  // namespace gravetap::windows
