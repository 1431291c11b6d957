// Analytics providers a build can enable, as bits of one set.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class AnalyticsType : std::int32_t {
    Fabric = 1,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::AnalyticsType> {
    using Type = gravetap::shared::AnalyticsType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Fabric, "Fabric"},
    };
    static constexpr bool IsFlags = true;
};
