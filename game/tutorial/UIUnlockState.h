// How much of the HUD the tutorial has unlocked, stage by stage; saved by name.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::tutorial {

// Orders the HUD stages by number from Start at 0 to ArsenalFriends at 6, so a later stage
// compares greater: NightMedalsCamera (5) is above HandDD (3). A stage inserted in the middle
// needs those after it renumbered to keep that order.
enum class UIUnlockState : std::int32_t {
    Start = 0,
    UnitsButton = 1,
    BarricadesGasolineTank = 2,
    HandDD = 3,
    AfterHandDD = 4,
    NightMedalsCamera = 5,
    ArsenalFriends = 6,
};

}  // namespace gravetap::tutorial

template <>
struct gravetap::engine::EnumTraits<gravetap::tutorial::UIUnlockState> {
    using Type = gravetap::tutorial::UIUnlockState;
    // Changing a string here leaves text saved under the old one without a match.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Start, "Start"},
        EnumEntry<Type>{Type::UnitsButton, "UnitsButton"},
        EnumEntry<Type>{Type::BarricadesGasolineTank, "BarricadesGasolineTank"},
        EnumEntry<Type>{Type::HandDD, "HandDD"},
        EnumEntry<Type>{Type::AfterHandDD, "AfterHandDD"},
        EnumEntry<Type>{Type::NightMedalsCamera, "NightMedalsCamera"},
        EnumEntry<Type>{Type::ArsenalFriends, "ArsenalFriends"},
    };
};
