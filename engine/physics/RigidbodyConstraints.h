// Axes along which a rigid body may not move or about which it may not turn, in world space.
// Combined by bitwise OR; FreezePosition, FreezeRotation and FreezeAll name the usual sets.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether every axis of `axes` is frozen in `constraints`.
[[nodiscard]] constexpr bool Freezes(RigidbodyConstraints constraints, RigidbodyConstraints axes) noexcept {
    const auto bits = static_cast<std::int32_t>(axes);
    return (static_cast<std::int32_t>(constraints) & bits) == bits;
}

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::RigidbodyConstraints> {
    using Type = gravetap::engine::RigidbodyConstraints;
    // The single axes come first, so that a combination is named by its axes.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::FreezePositionX, "FreezePositionX"},
        EnumEntry<Type>{Type::FreezePositionY, "FreezePositionY"},
        EnumEntry<Type>{Type::FreezePositionZ, "FreezePositionZ"},
        EnumEntry<Type>{Type::FreezeRotationX, "FreezeRotationX"},
        EnumEntry<Type>{Type::FreezeRotationY, "FreezeRotationY"},
        EnumEntry<Type>{Type::FreezeRotationZ, "FreezeRotationZ"},
        EnumEntry<Type>{Type::FreezePosition, "FreezePosition"},
        EnumEntry<Type>{Type::FreezeRotation, "FreezeRotation"},
        EnumEntry<Type>{Type::FreezeAll, "FreezeAll"},
    };
    static constexpr bool IsFlags = true;
};
