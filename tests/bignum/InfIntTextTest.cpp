// The big number's texts: the short display form of the counters and price labels, its magnitude
// suffixes, the full and debug forms, and the leading-group fraction behind progress bars.
#include "game/bignum/InfInt.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/bignum/InfIntTestSupport.h"

namespace gravetap::bignum {
namespace {

using tests::Amount;

// Decimal texts, bare group counts and save-form pairs go into the big number, and the string,
// code or fraction that comes back is compared with a literal. The larger tests walk a table of
// cases and stream the input into the failure message, so a bad row can be told from its
// neighbours. PowerOfTen supplies the round values: exponent 6 gives a 1 and six zeros, the first
// number with three groups of digits. Its exponent must not be negative, since -1 would leave no
// first digit to overwrite.
std::string PowerOfTen(int exponent) {
    std::string digits(static_cast<std::size_t>(exponent) + 1, '0');
    digits.front() = '1';
    return digits;
}

TEST(InfIntText, ShortFormCutsToTheLeadingGroupAndOneMoreDigit) {
    struct Case {
        std::string value;
        std::string shown;
    };
    // Digits past the first one after the head are cut, not rounded: 999999 stays 999,9 K instead
    // of becoming 1 Mln. The powers of ten sit where the suffix changes: 10^90 has 91 digits, so
    // 31 groups and zz, and 10^93 opens the three-letter suffixes.
    const Case cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1 K"},
        {"1500", "1,5 K"},
        {"1999", "1,9 K"},
        {"12345", "12,3 K"},
        {"999999", "999,9 K"},
        {PowerOfTen(6), "1 Mln"},
        {"2500000000", "2,5 Bln"},
        {PowerOfTen(12), "1 Trl"},
        {PowerOfTen(15), "1 aa"},
        {"1500000000000000000", "1,5 bb"},
        {PowerOfTen(90), "1 zz"},
        {PowerOfTen(93), "1 AAA"},
        {"1050", "1 K"},  // the digit after the head is 0: no decimal shown
        // The sign stands before the shortened magnitude.
        {"-99", "-99"},
        {"-999", "-999"},
        {"-1234", "-1,2 K"},
        {"-12345", "-12,3 K"},
        {"-100000", "-100 K"},
        {"-2500000000", "-2,5 Bln"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(InfInt(test.value).ToString(), test.shown) << test.value;
    }
}

// With 99 hundredths on top of 1999, any rounding up would show 2 K.
TEST(InfIntText, ShortFormIgnoresTheHundredths) { EXPECT_EQ(Amount("1999", 99).ToString(), "1,9 K"); }

TEST(InfIntText, AppendingTheShortFormReusesTheLabelsString) {
    std::string label;
    // Room for each text the loop builds, so a changed data pointer can only mean that the
    // string's storage was replaced.
    label.reserve(64);
    const char* const storage = label.data();
    for (const char* value : {"7", "123456789", "-4500"}) {
        // The call below adds to what is already there, so the prefix is set anew each round or
        // the earlier amounts would pile up.
        label = "Gold: ";
        InfInt(value).AppendShortString(label);
    }
    EXPECT_EQ(label, "Gold: -4,5 K");
    EXPECT_EQ(label.data(), storage);
}

TEST(InfIntText, ModifierNamesEachCountOfThreeDigitGroups) {
    struct Case {
        int groups;
        std::string suffix;
    };
    // Two-letter suffixes run from 6 to 31 groups. From 32 on, the character tripled is code point
    // groups + 33: 32 gives 65, A, while 58 gives 91, the bracket just after Z.
    const Case cases[] = {
        {0, ""},
        {1, ""},
        {2, "K"},
        {3, "Mln"},
        {4, "Bln"},
        {5, "Trl"},
        {6, "aa"},
        {7, "bb"},
        {31, "zz"},
        {32, "AAA"},
        {57, "ZZZ"},
        {58, "[[["},
        {64, "aaa"},
        {93, "~~~"},
        // Codes past ASCII are written as UTF-8: 128 groups is U+00A1.
        {128, "\xC2\xA1\xC2\xA1\xC2\xA1"},
        {2100, "\xE0\xA1\x95\xE0\xA1\x95\xE0\xA1\x95"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(InfInt::GetStringModifier(test.groups), test.suffix) << test.groups;
    }
}

TEST(InfIntText, DuplicateSymbolRepeatsOrGivesNothing) {
    EXPECT_EQ(InfInt::DuplicateSymbol('x', 3), "xxx");
    EXPECT_EQ(InfInt::DuplicateSymbol('x', 0), "");
    EXPECT_EQ(InfInt::DuplicateSymbol('x', -2), "");
}

TEST(InfIntText, ModifierCodeAndSuffixFollowTheLengthOfTheFullText) {
    struct Case {
        std::string value;
        int code;
        std::string suffix;
    };
    // The minus sign counts towards the length: -99 has three characters and code 0, but -999 has
    // four and gets K, although its short form carries no suffix. Up to three characters the code
    // is 0, not 1.
    const Case cases[] = {
        {"0", 0, ""},
        {"999", 0, ""},
        {"-99", 0, ""},
        {"1000", 2, "K"},
        {"-999", 2, "K"},
        {"999999", 2, "K"},
        {PowerOfTen(6), 3, "Mln"},
        {PowerOfTen(15), 6, "aa"},
        {PowerOfTen(93), 32, "AAA"},
    };
    for (const Case& test : cases) {
        const InfInt value(test.value);
        EXPECT_EQ(value.GetStringModifierCode(), test.code) << test.value;
        EXPECT_EQ(value.GetStringMod(), test.suffix) << test.value;
        EXPECT_EQ(value.GetEventString(), test.suffix) << test.value;
    }
}

TEST(InfIntText, ProcentOfModifierIsTheLeadingGroupOneStepBelow) {
    struct Case {
        std::string value;
        int modifier;
        float fraction;
    };
    // A modifier up to the value's own code gives 1, the next one gives the leading group divided
    // by 1000, and higher ones give 0. For 12345 the code is 2, so modifier 3 yields 12 / 1000 =
    // 0.012 and modifier 4 yields 0.
    const Case cases[] = {
        {"12345", 1, 1.0f},
        {"12345", 2, 1.0f},
        {"12345", 3, 0.012f},
        {"12345", 4, 0.0f},
        {"123456", 3, 0.123f},
        {"2500000000", 5, 0.002f},
        {"999", 0, 1.0f},
        {"999", 1, 0.999f},
        {"5", 1, 0.005f},
        {"999", 2, 0.0f},
        {"-1234", 3, -0.001f},
        {"-999", 3, 0.0f},  // the leading group is the minus sign alone
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(InfInt(test.value).GetProcentOfModifier(test.modifier), test.fraction)
            << test.value << " for modifier " << test.modifier;
    }
}

TEST(InfIntText, FullAndDebugForms) {
    // Far longer than the built-in integers can hold, so a pass through one of them would show.
    const std::string longValue = "-" + std::string(150, '9');
    EXPECT_EQ(InfInt(longValue).ToFullString(), longValue);
    EXPECT_EQ(Amount("1234", 56).ToFullString(), "1234");
    EXPECT_EQ(Amount("1234", 56).DebugToString(), "1234.56");
    // The debug form writes the hundredths as a plain integer with its own sign and no padding, so
    // 7 hundredths read .7 below, not .07.
    EXPECT_EQ(Amount("-5", -30).DebugToString(), "-5.-30");
    EXPECT_EQ(Amount("3", 7).DebugToString(), "3.7");
    EXPECT_EQ(::testing::PrintToString(Amount("1234", 56)), "1234.56");
}

}  // namespace
}  // namespace gravetap::bignum
