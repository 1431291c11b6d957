// The few windows the window manager treats apart from the rest; every other window is Ordinary.
// A window class states its role by overriding WindowBase::Role.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::ui {

enum class WindowRole : std::int32_t {
    Ordinary = 0,
    /// Closes every other window when it opens.
    BarricadesBroken = 1,
    /// Opened by the manager when the tutorial reaches the death step.
    BarricadesTutorial = 2,
};

}  // namespace gravetap::ui

template <>
struct gravetap::engine::EnumTraits<gravetap::ui::WindowRole> {
    using Type = gravetap::ui::WindowRole;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Ordinary, "Ordinary"},
        EnumEntry<Type>{Type::BarricadesBroken, "BarricadesBroken"},
        EnumEntry<Type>{Type::BarricadesTutorial, "BarricadesTutorial"},
    };
};
