// One grade of the collection as authored: how many parts reach it and how much it multiplies the
// damage of its weapon or of the defender wearing it.
#pragma once

#include "game/shared/PuzzleLevel.h"

namespace gravetap::config {

struct PuzzleLevelData {
    shared::PuzzleLevel level = shared::PuzzleLevel::Blocked;
    int partsCountToOpen = 1;  ///< parts collected to reach this grade from the one below
    int damageMultiplier = 1;  ///< damage factor while an item holds this grade (applied from Bronze on)
};

}  // namespace gravetap::config
