// What a pool does when asked for an object while all of its own are out.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class PoolGrowth : std::int32_t {
    GrowByOne = 0,  ///< makes one more
    Fixed = 1,      ///< gives none: the caller waits until one comes back
};

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::PoolGrowth> {
    using Type = gravetap::engine::PoolGrowth;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::GrowByOne, "GrowByOne"},
        EnumEntry<Type>{Type::Fixed, "Fixed"},
    };
};
