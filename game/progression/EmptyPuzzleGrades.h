// The collection before any item can be collected: every item is unknown, so no grade multiplies
// a fighter's damage.
#pragma once

#include "game/combat/IPuzzleGrades.h"

namespace gravetap::progression {

class EmptyPuzzleGrades final : public combat::IPuzzleGrades {
public:
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view id) const override {
        static_cast<void>(id);
        return std::nullopt;
    }
};

}  // namespace gravetap::progression
