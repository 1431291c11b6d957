// Enumeration names: printing and tolerant parsing of plain enumerations and of flag sets, on
// enumerations of the test's own.
#include "engine/enums/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravetap::testenums {

// Has a negative value and a gap between 1 and 5, so that 3 is a valid number of the type without
// a name.
enum class Weather : std::int32_t { Unknown = -1, Sunny = 0, Rain = 1, HeavySnow = 5 };

// Each named part is one bit and None is zero. The first bit without a name is 8, which the
// printing test uses.
enum class Gear : std::int32_t { None = 0, Helmet = 1, Boots = 2, Gloves = 4 };

}  // namespace gravetap::testenums

template <>
struct gravetap::engine::EnumTraits<gravetap::testenums::Weather> {
    using Weather = gravetap::testenums::Weather;
    // The same list serves both directions: printing looks up the value, parsing the name. IsFlags
    // is not set, so this enumeration does not accept lists.
    static constexpr std::array Entries{EnumEntry{Weather::Unknown, "Unknown"},
                                        EnumEntry{Weather::Sunny, "Sunny"}, EnumEntry{Weather::Rain, "Rain"},
                                        EnumEntry{Weather::HeavySnow, "HeavySnow"}};
};

template <>
struct gravetap::engine::EnumTraits<gravetap::testenums::Gear> {
    using Gear = gravetap::testenums::Gear;
    // The order of the entries is also the order in which a set's names are printed.
    static constexpr std::array Entries{EnumEntry{Gear::None, "None"}, EnumEntry{Gear::Helmet, "Helmet"},
                                        EnumEntry{Gear::Boots, "Boots"}, EnumEntry{Gear::Gloves, "Gloves"}};
    // Turns on printing and parsing of comma-separated names.
    static constexpr bool IsFlags = true;
};

namespace gravetap::engine {
namespace {

using testenums::Gear;
using testenums::Weather;

// A scoped enumeration has no operator of its own for this, hence the casts. The result may be a
// value that is not declared, such as Helmet | Gloves = 5.
constexpr Gear operator|(Gear a, Gear b) {
    return static_cast<Gear>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

template <typename E>
struct ParseCase {
    std::string_view text;
    bool ignoreCase;
    // An empty optional means that the text must be refused, which differs from parsing to a zero
    // value such as None.
    std::optional<E> expected;
};

TEST(EnumNames, NamesDeclaredValuesAndFallsBackToTheNumber) {
    EXPECT_EQ(EnumName(Weather::Sunny), "Sunny");
    EXPECT_EQ(EnumName(Weather::Unknown), "Unknown");
    EXPECT_EQ(EnumName(Weather::HeavySnow), "HeavySnow");
    // The underlying type is fixed, so casting any number it can hold is well defined even when no
    // enumerator has that value.
    EXPECT_EQ(EnumName(static_cast<Weather>(3)), "3");
    EXPECT_EQ(EnumName(static_cast<Weather>(-7)), "-7");
}

TEST(EnumNames, ParsesNamesAndNumbersTolerantly) {
    // Spaces and tabs around the text are ignored, but one inside a name makes it a different
    // name. ignoreCase affects names only. Numbers must be whole and decimal, so "1.5" and "0x1"
    // fail.
    const ParseCase<Weather> cases[] = {
        {"Rain", false, Weather::Rain},
        {"rain", false, std::nullopt},
        {"rain", true, Weather::Rain},
        {"HEAVYSNOW", true, Weather::HeavySnow},
        {"  HeavySnow\t", false, Weather::HeavySnow},
        {"5", false, Weather::HeavySnow},
        {"-1", false, Weather::Unknown},
        {" 3 ", false, static_cast<Weather>(3)},  // a number stands for itself, named or not
        {"", false, std::nullopt},
        {"   ", true, std::nullopt},
        {"Heavy Snow", true, std::nullopt},
        {"Rain2", false, std::nullopt},
        {"Rain, Sunny", false, std::nullopt},  // only flag sets take lists
        {"1.5", false, std::nullopt},
        {"0x1", false, std::nullopt},
        {"99999999999", false, std::nullopt},  // does not fit the underlying type
    };
    for (const auto& [text, ignoreCase, expected] : cases) {
        EXPECT_EQ(ParseEnumName<Weather>(text, ignoreCase), expected)
            << '"' << text << "\" ignoreCase=" << ignoreCase;
    }
}

TEST(EnumNames, FlagSetsPrintAsCommaSeparatedNames) {
    EXPECT_EQ(EnumName(Gear::None), "None");
    EXPECT_EQ(EnumName(Gear::Boots), "Boots");
    EXPECT_EQ(EnumName(Gear::Helmet | Gear::Gloves), "Helmet, Gloves");
    // Combined in reverse, yet printed in the order of the entries, so equal sets give equal text.
    EXPECT_EQ(EnumName(Gear::Gloves | Gear::Boots | Gear::Helmet), "Helmet, Boots, Gloves");
    // A bit without a name cannot be printed as names, so the whole value shows as its number.
    EXPECT_EQ(EnumName(static_cast<Gear>(8)), "8");
    // Helmet is known, but 1 | 8 prints as 9 rather than as a mix of a name and a number.
    EXPECT_EQ(EnumName(Gear::Helmet | static_cast<Gear>(8)), "9");
}

TEST(EnumNames, ParsesFlagSetsFromCommaSeparatedNames) {
    // Parts are trimmed and then combined bit by bit: "Helmet, 4" is 1 | 4 = 5, and a repeated
    // name changes nothing. One empty or unknown part refuses the whole text, so no partial set
    // comes back.
    const ParseCase<Gear> cases[] = {
        {"Helmet, Gloves", false, Gear::Helmet | Gear::Gloves},
        {"helmet,BOOTS", true, Gear::Helmet | Gear::Boots},
        {"helmet,BOOTS", false, std::nullopt},
        {" Helmet ,\tBoots ", false, Gear::Helmet | Gear::Boots},
        {"Helmet, 4", false, Gear::Helmet | Gear::Gloves},
        {"Helmet, Helmet", false, Gear::Helmet},
        {"None", false, Gear::None},
        {"Boots", false, Gear::Boots},
        {"Helmet,", false, std::nullopt},
        {",Helmet", false, std::nullopt},
        {"Helmet,,Boots", false, std::nullopt},
        {"Helmet, Cape", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const auto& [text, ignoreCase, expected] : cases) {
        EXPECT_EQ(ParseEnumName<Gear>(text, ignoreCase), expected)
            << '"' << text << "\" ignoreCase=" << ignoreCase;
    }
}

TEST(EnumNames, EveryFlagCombinationSurvivesPrintingAndParsing) {
    // Three flags give 8 sets, 0 to 7. For example, 6 prints as "Boots, Gloves" and parses back to
    // 2 | 4, while 0 goes through the name "None".
    for (std::int32_t bits = 0; bits < 8; ++bits) {
        const auto value = static_cast<Gear>(bits);
        EXPECT_EQ(ParseEnumName<Gear>(EnumName(value), false), value) << EnumName(value);
    }
}

}  // namespace
}  // namespace gravetap::engine
