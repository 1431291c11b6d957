// Where the game is running: inside the editor, on an Android phone, on an iPhone, or on a desktop.
// Platform-dependent choices (which advertising identifiers to use) are made from it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class RuntimePlatform : std::int32_t {
    Editor = 0,
    Android = 1,
    IPhone = 2,
    Desktop = 3,
};

}  // namespace gravetap::engine

template <>
struct gravetap::engine::EnumTraits<gravetap::engine::RuntimePlatform> {
    using Type = gravetap::engine::RuntimePlatform;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Editor, "Editor"},
        EnumEntry<Type>{Type::Android, "Android"},
        EnumEntry<Type>{Type::IPhone, "IPhone"},
        EnumEntry<Type>{Type::Desktop, "Desktop"},
    };
};
