// A collection in which no item is known, for the defenders' tests: no grade multiplies
// a fighter's damage.
#pragma once

#include "game/combat/IPuzzleGrades.h"

namespace gravetap::tests {

class EmptyPuzzleGrades final : public combat::IPuzzleGrades {
public:
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view id) const override {
        static_cast<void>(id);
        return std::nullopt;
    }
};

}  // namespace gravetap::tests
