// Milestones the tutorial records once and for good; saved by name.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::tutorial {

enum class TutorialUnlocks : std::int32_t {
    None = -1,
    HandDD = 0,
    Death = 1,
    Night = 2,
};

}  // namespace gravetap::tutorial

template <>
struct gravetap::engine::EnumTraits<gravetap::tutorial::TutorialUnlocks> {
    using Type = gravetap::tutorial::TutorialUnlocks;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::HandDD, "HandDD"},
        EnumEntry<Type>{Type::Death, "Death"},
        EnumEntry<Type>{Type::Night, "Night"},
    };
};
