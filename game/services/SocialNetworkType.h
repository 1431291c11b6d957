// Which social connection the build creates; anything but Facebook gives the empty one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

enum class SocialNetworkType : std::int32_t {
    None = 0,
    Facebook = 1,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::SocialNetworkType> {
    using Type = gravetap::services::SocialNetworkType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::Facebook, "Facebook"},
    };
};
