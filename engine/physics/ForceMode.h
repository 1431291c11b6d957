// How a push given to a rigid body is read: a force over one physics step, an impulse (momentum, so
// mass matters), a velocity change (mass ignored) or an acceleration over one step.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class ForceMode : std::int32_t {
    Force = 0,
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5,
};

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::ForceMode> {
    using Type = gravetap::engine::ForceMode;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Force, "Force"},
        EnumEntry<Type>{Type::Impulse, "Impulse"},
        EnumEntry<Type>{Type::VelocityChange, "VelocityChange"},
        EnumEntry<Type>{Type::Acceleration, "Acceleration"},
    };
};
