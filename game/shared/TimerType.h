// The wall-clock boosts: tank, the Hand's double damage, the night lock and the likes boost.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class TimerType : std::int32_t {
    Unknown = -1,
    Tank = 0,
    HandDD = 1,
    Night = 2,
    Likes = 3,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::TimerType> {
    using Type = gravetap::shared::TimerType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"}, EnumEntry<Type>{Type::Tank, "Tank"},
        EnumEntry<Type>{Type::HandDD, "HandDD"},   EnumEntry<Type>{Type::Night, "Night"},
        EnumEntry<Type>{Type::Likes, "Likes"},
    };
};
