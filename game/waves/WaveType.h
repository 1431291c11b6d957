// The kind of wave being started; Default lets the generator choose, the Test kinds are cheats.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::waves {

enum class WaveType : std::int32_t {
    Boss = 0,
    AfterBoss = 1,
    Default = 2,
    Test = 3,
    TestBoss = 4,
};

}  // namespace gravetap::waves

template <>
struct gravetap::engine::EnumTraits<gravetap::waves::WaveType> {
    using Type = gravetap::waves::WaveType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Boss, "Boss"},         EnumEntry<Type>{Type::AfterBoss, "AfterBoss"},
        EnumEntry<Type>{Type::Default, "Default"},   EnumEntry<Type>{Type::Test, "Test"},
        EnumEntry<Type>{Type::TestBoss, "TestBoss"},
    };
};
