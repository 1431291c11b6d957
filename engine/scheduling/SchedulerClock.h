// Which clock a timer counts on: game time stops with the time scale (pause, slow motion), unscaled
// time keeps going, for what must run while the game stands still.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class SchedulerClock : std::int32_t {
    GameTime = 0,
    Unscaled = 1,
};

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::SchedulerClock> {
    using Type = gravetap::engine::SchedulerClock;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::GameTime, "GameTime"},
        EnumEntry<Type>{Type::Unscaled, "Unscaled"},
    };
};
