// What the damage formula asks of the collection: the grade an item has reached, by the item's id.
#pragma once

#include <optional>
#include <string_view>

#include "game/shared/PuzzleLevel.h"

namespace gravetap::combat {

struct PuzzleGrade {
    shared::PuzzleLevel level = shared::PuzzleLevel::Blocked;
    int damageMultiplier = 1;  ///< factor on the damage while the item holds this grade
};

class IPuzzleGrades {
public:
    virtual ~IPuzzleGrades() = default;
    /// The current grade of the item with that id; nothing when no item has it.
    [[nodiscard]] virtual std::optional<PuzzleGrade> GetPuzzleGrade(std::string_view id) const = 0;
};

}  // namespace gravetap::combat
