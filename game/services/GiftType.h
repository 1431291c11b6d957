// Whether a friends-window entry opens a received gift or sends one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

enum class GiftType : std::int32_t {
    OpenGift = 0,
    SendGift = 1,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::GiftType> {
    using Type = gravetap::services::GiftType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::OpenGift, "OpenGift"},
        EnumEntry<Type>{Type::SendGift, "SendGift"},
    };
};
