// Which social connection the build creates; anything but Facebook gives the empty one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class SocialNetworkType : std::int32_t {
    None = 0,
    Facebook = 1,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::SocialNetworkType> {
    using Type = gravetap::shared::SocialNetworkType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::Facebook, "Facebook"},
    };
};
