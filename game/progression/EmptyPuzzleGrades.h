// The collection before any item can be collected: every item is unknown, so no grade multiplies
// a fighter's damage.
#pragma once

#include "game/progression/IPuzzleGrades.h"

namespace gravetap::progression {

class EmptyPuzzleGrades final : public IPuzzleGrades {
public:
    [[nodiscard]] std::optional<PuzzleGrade> GetPuzzleGrade(std::string_view id) const override {
        static_cast<void>(id);
        return std::nullopt;
    }
};

}  // namespace gravetap::progression
