// The low-poly solids the battlefield is built from.
// Named through EnumTraits so the map file can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::app {

enum class ShapeKind : std::int32_t {
    Box = 0,
    /// A wedge rising from its front edge (-z, at the bottom) to its back edge (+z, at the top).
    Ramp = 1,
    /// Upright along y.
    Capsule = 2,
};

}  // namespace gravetap::app

template <>
struct gravetap::engine::EnumTraits<gravetap::app::ShapeKind> {
    using Type = gravetap::app::ShapeKind;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Box, "Box"},
        EnumEntry<Type>{Type::Ramp, "Ramp"},
        EnumEntry<Type>{Type::Capsule, "Capsule"},
    };
};
