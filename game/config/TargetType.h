// What a shot is aimed at: a zombie, or a point on the ground.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::config {

enum class TargetType : std::int32_t {
    Unknown = -1,
    Zombie = 0,
    Land = 1,
};

}  // namespace gravetap::config

template <>
struct gravetap::engine::EnumTraits<gravetap::config::TargetType> {
    using Type = gravetap::config::TargetType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::Zombie, "Zombie"},
        EnumEntry<Type>{Type::Land, "Land"},
    };
};
