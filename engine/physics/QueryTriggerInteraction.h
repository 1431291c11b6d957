// Whether a ray cast or an overlap query sees trigger volumes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class QueryTriggerInteraction : std::int32_t {
    Ignore = 1,
    Collide = 2,
};

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::QueryTriggerInteraction> {
    using Type = gravetap::engine::QueryTriggerInteraction;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Ignore, "Ignore"},
        EnumEntry<Type>{Type::Collide, "Collide"},
    };
};
