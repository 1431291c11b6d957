// Tabs of the friends window.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

// Numbers the three tabs from 0 without gaps and lists each in an EnumTraits table, where the
// string is typed by hand and does not follow a renamed enumerator.
enum class SocialButtons : std::int32_t {
    GiftsOut = 0,
    GiftsIn = 1,
    Likes = 2,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::SocialButtons> {
    using Type = gravetap::services::SocialButtons;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::GiftsOut, "GiftsOut"},
        EnumEntry<Type>{Type::GiftsIn, "GiftsIn"},
        EnumEntry<Type>{Type::Likes, "Likes"},
    };
};
