// The display notations of big numbers: the same cut digits as the short form, written as powers of
// ten, with small numbers and signs alike in every notation, and the one display setting that every
// label's text follows.
#include "game/bignum/InfInt.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/AllocationCounter.h"

namespace gravetap::bignum {
namespace {

std::string PowerOfTen(int exponent) {
    std::string digits(static_cast<std::size_t>(exponent) + 1, '0');
    digits.front() = '1';
    return digits;
}

/// Sets the display notation for one test and puts the short form back after it.
class ScopedNotation {
public:
    explicit ScopedNotation(Notation notation) { InfInt::SetDisplayNotation(notation); }
    ScopedNotation(const ScopedNotation&) = delete;
    ScopedNotation& operator=(const ScopedNotation&) = delete;
    ~ScopedNotation() { InfInt::SetDisplayNotation(Notation::Short); }
};

std::string InNotation(const std::string& value, Notation notation) {
    std::string text;
    InfInt(value).AppendText(text, notation);
    return text;
}

TEST(InfIntNotation, EachNotationCutsToThreeSignificantDigits) {
    struct Case {
        std::string value;
        std::string shortForm;
        std::string scientific;
        std::string engineering;
    };
    const Case cases[] = {
        {"0", "0", "0", "0"},
        {"7", "7", "7", "7"},
        {"999", "999", "999", "999"},
        {"1000", "1 K", "1.00e3", "1.00e3"},
        {"1999", "1,9 K", "1.99e3", "1.99e3"},
        {"12345", "12,3 K", "1.23e4", "12.3e3"},
        {"999999", "999,9 K", "9.99e5", "999e3"},
        {"1234567", "1,2 Mln", "1.23e6", "1.23e6"},
        {PowerOfTen(15), "1 aa", "1.00e15", "1.00e15"},
        {"123456789012345678", "123,4 aa", "1.23e17", "123e15"},
        // Past the named groups the exponent simply grows.
        {PowerOfTen(93), "1 AAA", "1.00e93", "1.00e93"},
        {"5" + PowerOfTen(400), "510 " + InfInt::GetStringModifier(134), "5.10e401", "510e399"},
        // The sign stays in front, and small negatives read the same everywhere.
        {"-999", "-999", "-999", "-999"},
        {"-1000", "-1 K", "-1.00e3", "-1.00e3"},
        {"-98765", "-98,7 K", "-9.87e4", "-98.7e3"},
        {"-" + PowerOfTen(15), "-1 aa", "-1.00e15", "-1.00e15"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(InNotation(test.value, Notation::Short), test.shortForm) << test.value;
        EXPECT_EQ(InNotation(test.value, Notation::Scientific), test.scientific) << test.value;
        EXPECT_EQ(InNotation(test.value, Notation::Engineering), test.engineering) << test.value;
    }
}

TEST(InfIntNotation, TheDisplayFormsFollowTheDisplayNotationAndTheFullFormNever) {
    const InfInt gold("1234567");
    EXPECT_EQ(InfInt::DisplayNotation(), Notation::Short);
    EXPECT_EQ(gold.ToString(), "1,2 Mln");
    {
        const ScopedNotation scientific(Notation::Scientific);
        EXPECT_EQ(gold.ToString(), "1.23e6");
        std::string label = "Gold: ";
        gold.AppendShortString(label);
        EXPECT_EQ(label, "Gold: 1.23e6");
        EXPECT_EQ(gold.ToFullString(), "1234567");
        std::string logged;
        gold.AppendText(logged, Notation::Short);
        EXPECT_EQ(logged, "1,2 Mln");
    }
    EXPECT_EQ(gold.ToString(), "1,2 Mln");
}

TEST(InfIntNotation, RefillingALabelAllocatesNothingInAnyNotation) {
    const InfInt values[] = {InfInt(7), InfInt("-123456789"), InfInt("9" + PowerOfTen(300))};
    std::string label;
    label.reserve(64);
    values[2].AppendShortString(label);  // the digits' buffer grows once, for the longest number
    for (const Notation notation : {Notation::Short, Notation::Scientific, Notation::Engineering}) {
        const ScopedNotation shown(notation);
        const gravetap::tests::AllocationCounter allocations;
        for (const InfInt& value : values) {
            label.clear();
            value.AppendShortString(label);
        }
        EXPECT_EQ(allocations.Count(), 0U) << static_cast<int>(notation);
    }
}

}  // namespace
}  // namespace gravetap::bignum
