// The colours of the collection's grades, from the simple grade up, and the grid a grade collects
// its parts on.
#pragma once

#include <glm/vec4.hpp>

#include "game/shared/PuzzleLevel.h"

namespace gravetap::windows::GradeColours {

/// The colour of a grade; the blocked grade shows as the simple one.
[[nodiscard]] glm::vec4 Of(shared::PuzzleLevel level) noexcept;

}  // namespace gravetap::windows::GradeColours
