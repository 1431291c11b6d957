// Analytics providers a build can enable, as bits of one set.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

enum class AnalyticsType : std::int32_t {
    Fabric = 1,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::AnalyticsType> {
    using Type = gravetap::services::AnalyticsType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Fabric, "Fabric"},
    };
    static constexpr bool IsFlags = true;
};
