// The big number's arithmetic: construction and parsing, who owns a number and what the constants
// refuse, the hundredths rules of every operation, and the cases GMP itself would abort on.
#include "game/bignum/InfInt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tests/bignum/InfIntTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::bignum {
namespace {

using tests::Amount;
using tests::Parts;
using tests::PartsOf;

// Exercises `InfInt` as a pair: an integer part of any length and a separate, signed count of
// hundredths. `Amount` builds such a pair and `PartsOf` reads it back as `Parts`, which the tests
// compare because the class's own comparisons look at the integer part alone. Most tests walk a
// table of starting parts and expected parts. Bad input is expected to be logged and answered with
// a defined value, so those tests open a log capture before the calls and count its lines. This
// constant supplies a number far beyond 64 bits.
const std::string hundredDigits =
    "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890";

// ---- construction and parsing ----

TEST(InfInt, ConstructorsHoldTheirNumberWithNoHundredths) {
    EXPECT_EQ(PartsOf(InfInt()), (Parts{"0", 0}));
    EXPECT_EQ(PartsOf(InfInt(-42)), (Parts{"-42", 0}));
    EXPECT_EQ(PartsOf(InfInt(std::numeric_limits<int>::min())), (Parts{"-2147483648", 0}));
    EXPECT_EQ(PartsOf(InfInt(std::numeric_limits<std::int64_t>::max())), (Parts{"9223372036854775807", 0}));
    EXPECT_EQ(PartsOf(InfInt(std::numeric_limits<long long>::min())), (Parts{"-9223372036854775808", 0}));
    EXPECT_EQ(PartsOf(InfInt("-" + hundredDigits)), (Parts{"-" + hundredDigits, 0}));
    // Leading zeros vanish, and a minus before zero leaves no trace, so equal numbers read back as
    // the same text.
    EXPECT_EQ(PartsOf(InfInt("000120")), (Parts{"120", 0}));
    EXPECT_EQ(PartsOf(InfInt("-0")), (Parts{"0", 0}));
}

TEST(InfInt, DecimalTextIsAnOptionalMinusAndDigitsOnly) {
    const std::string accepted[] = {"0", "7", "-7", "-0", "007", hundredDigits, "-" + hundredDigits};
    for (const std::string& text : accepted) {
        EXPECT_TRUE(InfInt::IsDecimal(text)) << text;
        const std::optional<InfInt> parsed = InfInt::TryParse(text);
        // Stops the test before the dereference below, which is undefined on an empty optional.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, InfInt(text)) << text;
    }
    // Refusal covers the whole text: "12a" and "1 000" are not read up to the first bad character.
    // The last entry holds digits outside ASCII, which a locale-minded or Unicode digit check
    // might let through.
    const std::string_view refused[] = {
        "", "-", "+5", " 5", "5 ", "1 000", "12a", "0x10", "1.5", "1e3", "--1", "1-", "\t1", "١٢",
    };
    for (const std::string_view text : refused) {
        EXPECT_FALSE(InfInt::IsDecimal(text)) << '"' << text << '"';
        EXPECT_FALSE(InfInt::TryParse(text).has_value()) << '"' << text << '"';
    }
}

TEST(InfInt, TextStopsAtTheViewsEndNotAtATerminator) {
    const std::string_view digitsThenMore = "12345";
    // The view has length 3 but "45" follows it in memory, so a parser that looked for a
    // terminating null would give 12345.
    EXPECT_EQ(InfInt(digitsThenMore.substr(0, 3)), InfInt(123));
}

TEST(InfInt, NonDecimalTextLogsAnErrorAndGivesZero) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    EXPECT_EQ(PartsOf(InfInt("12 345")), (Parts{"0", 0}));

    // Starts with both parts filled, so the zero below shows that a failed `Set` clears the
    // hundredths as well as the integer part.
    InfInt price = Amount("77", 40);
    price.Set("1e6");
    EXPECT_EQ(PartsOf(price), (Parts{"0", 0}));

    EXPECT_EQ(errors.LineCount(), 2);
    EXPECT_NE(errors.Text().find("\"12 345\""), std::string::npos) << errors.Text();
    EXPECT_NE(errors.Text().find("\"1e6\""), std::string::npos) << errors.Text();
}

TEST(InfInt, ALongBadTextIsLoggedByItsStartOnly) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    // All but the last character are digits, so the text is found bad only at its end, and the
    // message must still stay short.
    EXPECT_EQ(InfInt(std::string(100'000, '7') + "x"), InfInt::Zero);
    EXPECT_EQ(errors.LineCount(), 1);
    EXPECT_LT(errors.Text().size(), 300U);
}

TEST(InfInt, SetFromTextDropsTheHundredths) {
    InfInt price = Amount("77", 40);
    price.Set(std::string("-123456789012345678901234567890"));
    EXPECT_EQ(PartsOf(price), (Parts{"-123456789012345678901234567890", 0}));
}

// ---- ownership and the shared constants ----

template <typename Number>
concept AnyInPlaceChange = requires(Number& number) { number.Add(InfInt::One); } ||
                           requires(Number& number) { number.SubStract(InfInt::One); } ||
                           requires(Number& number) { number.Multiply(2); } ||
                           requires(Number& number) { number.DivideToPercents(); } ||
                           requires(Number& number) { number.Divide(2); } ||
                           requires(Number& number) { number.Set(1); } ||
                           requires(Number& number) { number = InfInt(); };

// Shows that the concept can be met at all; without it, the refusals below would also hold if the
// concept were broken.
static_assert(AnyInPlaceChange<InfInt>);
static_assert(!AnyInPlaceChange<decltype(InfInt::Zero)>, "the shared constants must refuse in-place changes");
static_assert(!AnyInPlaceChange<decltype(InfInt::TenThousands)>);

// A copy is always written out: never an implicit copy, never a copy assignment.
static_assert(std::is_constructible_v<InfInt, const InfInt&>);
// Constructible from a const reference but not convertible from one means the copy constructor is
// explicit, so passing a number by value or writing `InfInt a = b` with a named `b` does not
// compile.
static_assert(!std::is_convertible_v<const InfInt&, InfInt>);
static_assert(!std::is_copy_assignable_v<InfInt>);
// `std::vector` moves its elements when it grows only if the move can't throw; otherwise it copies
// those that can be copied.
static_assert(std::is_nothrow_move_constructible_v<InfInt> && std::is_nothrow_move_assignable_v<InfInt>);

// Made while static objects are being built: the constants must already hold their values then.
const InfInt copiedAtStartUp(InfInt::OneThousand);

TEST(InfInt, SharedConstantsHoldTheirValuesFromTheStart) {
    EXPECT_EQ(PartsOf(InfInt::Zero), (Parts{"0", 0}));
    EXPECT_EQ(PartsOf(InfInt::One), (Parts{"1", 0}));
    EXPECT_EQ(PartsOf(InfInt::OneHundred), (Parts{"100", 0}));
    EXPECT_EQ(PartsOf(InfInt::OneThousand), (Parts{"1000", 0}));
    EXPECT_EQ(PartsOf(InfInt::TenThousands), (Parts{"10000", 0}));
    EXPECT_EQ(PartsOf(copiedAtStartUp), (Parts{"1000", 0}));
}

TEST(InfInt, AReferenceSeesInPlaceChangesAndACopyDoesNot) {
    InfInt gold(1000);
    const InfInt& shownOnTheCounter = gold;
    const InfInt copied(gold);
    InfInt setFrom;
    setFrom.Set(gold);

    // 1000 + 234 is 1234, and 150 percent of that is 1851 with no hundredths. The reference
    // follows, while both copies stay at 1000.
    gold.Add(InfInt(234)).MultiplyInPercents(150);

    EXPECT_EQ(PartsOf(shownOnTheCounter), (Parts{"1851", 0}));
    EXPECT_EQ(PartsOf(copied), (Parts{"1000", 0}));
    EXPECT_EQ(PartsOf(setFrom), (Parts{"1000", 0}));

    // Checks the other direction: changing the copy must not reach the number it was set from.
    setFrom.SubStract(InfInt(1));
    EXPECT_EQ(gold, InfInt(1851));
}

TEST(InfInt, CopiesKeepTheHundredths) {
    const InfInt price = Amount(hundredDigits, 45);
    EXPECT_EQ(PartsOf(InfInt(price)), (Parts{hundredDigits, 45}));
    InfInt target(9);
    target.Set(price);
    EXPECT_EQ(PartsOf(target), (Parts{hundredDigits, 45}));
    // Setting a number from itself must not clear the source before it is read.
    target.Set(target);
    EXPECT_EQ(PartsOf(target), (Parts{hundredDigits, 45}));
}

TEST(InfInt, AMovedFromNumberIsStillUsable) {
    InfInt source = Amount(hundredDigits, 12);
    InfInt moved(std::move(source));
    EXPECT_EQ(PartsOf(moved), (Parts{hundredDigits, 12}));
    // `Set` gives the moved-from number a known value again before `Add` reads it, so the result
    // is 5 + 1.
    source.Set(5).Add(InfInt::One);  // NOLINT(bugprone-use-after-move): reusing it is the point
    EXPECT_EQ(source, InfInt(6));

    InfInt assigned(3);
    assigned = std::move(moved);
    EXPECT_EQ(PartsOf(assigned), (Parts{hundredDigits, 12}));
}

TEST(InfInt, OperationsWithTheConstantsLeaveThemAsTheyWere) {
    InfInt counter;
    for (int step = 0; step < 1000; ++step) {
        // Each round turns n into (n + 1) * 100 / 100, so the counter ends at 1000 while the
        // constants serve as operands throughout.
        counter.Add(InfInt::One).Multiply(InfInt::OneHundred).Divide(InfInt::OneHundred);
    }
    const InfInt sum = InfInt::TenThousands + InfInt::One;
    EXPECT_EQ(counter, InfInt(1000));
    EXPECT_EQ(sum, InfInt(10001));
    EXPECT_EQ(PartsOf(InfInt::One), (Parts{"1", 0}));
    EXPECT_EQ(PartsOf(InfInt::OneHundred), (Parts{"100", 0}));
    EXPECT_EQ(PartsOf(InfInt::TenThousands), (Parts{"10000", 0}));
}

TEST(InfInt, ScratchNumbersAllocateNothingOnceTheyHaveGrown) {
    const InfInt damage(hundredDigits);
    const InfInt bonus = Amount("12345", 67);
    const InfInt twoAndAHalfTimes(250);
    InfInt scratch;
    std::string label;
    label.reserve(32);
    // One round through the in-place operations, ending in a label. It begins by setting `scratch`
    // anew, so all rounds do the same work and need the same room.
    const auto hit = [&] {
        scratch.Set(damage);
        scratch.Add(bonus).SubStract(damage).Multiply(7).MultiplyInPercents(1.5f).Divide(3);
        scratch.Multiply(damage).Divide(damage).DivideToPercents();
        // Gives the value the label shows: about 1.23e99 times 1000 times 2.5 is about 3.08e102,
        // cut to "3 DDD".
        scratch.Set(damage).Multiply(InfInt::OneThousand).MultiplyInPercents(twoAndAHalfTimes).Add(InfInt::One);
        label.clear();
        scratch.AppendShortString(label);
    };
    // A warm-up round, which must come before the counter is made: here the buffers grow to their
    // full size, and those allocations are not to be counted.
    hit();

    const gravetap::tests::AllocationCounter allocations;
    for (int round = 0; round < 100; ++round) {
        hit();
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(label, "3 DDD");
}

// ---- arithmetic with hundredths ----

TEST(InfInt, NormalisingCarriesWholeHundredsOfHundredths) {
    struct Case {
        Parts start;
        int factor;
        Parts expected;
    };
    // The factor multiplies both parts, then whole hundreds of hundredths carry over. In the last
    // case -3 * -2147483648 is 6442450944 and -99 * -2147483648 is 212600881152, which carries
    // 2126008811 and leaves 52. That product doesn't fit in 32 bits.
    const Case cases[] = {
        {{"0", 50}, 5, {"2", 50}},
        {{"0", -50}, 5, {"-2", -50}},
        {{"0", 50}, -5, {"-2", -50}},
        {{"10", 99}, 1, {"10", 99}},
        {{"0", 20}, 5, {"1", 0}},
        {{"0", 99}, 2'000'000'000, {"1980000000", 0}},  // carried at once, not a hundred at a time
        {{"-3", -99}, std::numeric_limits<int>::min(), {"8568459755", 52}},
    };
    for (const Case& test : cases) {
        InfInt number = Amount(test.start.integer, test.start.hundredths);
        number.Multiply(test.factor);
        EXPECT_EQ(PartsOf(number), test.expected) << test.start.integer << "." << test.start.hundredths
                                                   << " * " << test.factor;
    }
}

TEST(InfInt, AddingHundredthsCarriesIntoTheIntegerPart) {
    InfInt number = Amount("0", 60);
    number.Add(Amount("0", 60));
    EXPECT_EQ(PartsOf(number), (Parts{"1", 20}));

    // The parts are subtracted separately: 1 - 3 is -2 and 20 - 50 is -30. The negative hundredths
    // are kept, with no borrowing from the integer part.
    number.SubStract(Amount("3", 50));
    EXPECT_EQ(PartsOf(number), (Parts{"-2", -30}));

    // The operand is the number itself, so both parts must be read correctly while they are being
    // changed.
    number.Add(number);
    EXPECT_EQ(PartsOf(number), (Parts{"-4", -60}));
}

// Each case runs both as the returning operator and as the in-place operation with the same rule.
TEST(InfInt, ReturningAndInPlaceOperationsAgreeAndFollowTheHundredthsRules) {
    enum class Operation { Add, Subtract, Multiply };
    struct Case {
        Parts a;
        Operation operation;
        Parts b;
        Parts expected;
    };
    // In the second case 1 - 2 gives -1 and 60 - 70 gives -10. In the 3.50 * 2.50 case the integer
    // parts give 6 and 50 * 50 gives 2500 hundredths, which carry 25 to make 31.
    const Case cases[] = {
        {{"1", 60}, Operation::Add, {"2", 70}, {"4", 30}},
        {{"1", 60}, Operation::Subtract, {"2", 70}, {"-1", -10}},
        {{hundredDigits, 0}, Operation::Subtract, {hundredDigits, 0}, {"0", 0}},
        // Only the product of the hundredths is kept, never the cross terms: 3.50 * 2.50 is 31.
        {{"3", 50}, Operation::Multiply, {"2", 50}, {"31", 0}},
        {{"-3", 0}, Operation::Multiply, {"4", 75}, {"-12", 0}},
        {{"1000000000000000000000", 0},
         Operation::Multiply,
         {"-1000000000000000000000", 0},
         {"-1000000000000000000000000000000000000000000", 0}},
    };
    for (const Case& test : cases) {
        const InfInt a = Amount(test.a.integer, test.a.hundredths);
        const InfInt b = Amount(test.b.integer, test.b.hundredths);
        // Copied before the operation, so the in-place form starts from the same parts as the
        // operator and `a` can be checked afterwards for being unchanged.
        InfInt inPlace(a);
        InfInt returned;
        switch (test.operation) {
            case Operation::Add: returned = a + b; inPlace.Add(b); break;
            case Operation::Subtract: returned = a - b; inPlace.SubStract(b); break;
            case Operation::Multiply: returned = a * b; inPlace.Multiply(b); break;
        }
        const std::string label = a.DebugToString() + " with " + b.DebugToString();
        EXPECT_EQ(PartsOf(returned), test.expected) << label;
        EXPECT_EQ(PartsOf(inPlace), test.expected) << label;
        EXPECT_EQ(PartsOf(a), test.a) << label;
        EXPECT_EQ(PartsOf(b), test.b) << label;
    }
}

TEST(InfInt, MultiplyingByAnIntAlsoMultipliesTheHundredths) {
    const InfInt price = Amount("7", 25);
    // 7 * 4 is 28, and 25 * 4 is 100 hundredths, which carry one. An `InfInt` factor of 4 would
    // instead multiply 25 by its own 0 hundredths and lose them.
    EXPECT_EQ(PartsOf(price * 4), (Parts{"29", 0}));
    EXPECT_EQ(PartsOf(price * -3), (Parts{"-21", -75}));
    EXPECT_EQ(PartsOf(price), (Parts{"7", 25}));
}

TEST(InfInt, NegationKeepsTheHundredthsAsTheyAre) {
    // Only the integer part changes sign, so 5 and 30 become -5 and 30, parts of opposite signs.
    // Code that negates an amount with hundredths must allow for this.
    EXPECT_EQ(PartsOf(-Amount("5", 30)), (Parts{"-5", 30}));
    EXPECT_EQ(PartsOf(-Amount("-" + hundredDigits, -4)), (Parts{hundredDigits, -4}));
}

TEST(InfInt, DivisionTruncatesTowardZero) {
    // 1000 / 7 is 142.86; the fraction is cut whichever operand is negative, where rounding down
    // would give -143. No remainder is turned into hundredths.
    EXPECT_EQ(PartsOf(InfInt(-1000) / InfInt(7)), (Parts{"-142", 0}));
    EXPECT_EQ(PartsOf(InfInt(1000) / InfInt(-7)), (Parts{"-142", 0}));
    EXPECT_EQ(PartsOf(InfInt(-1000).Divide(-7)), (Parts{"142", 0}));
    EXPECT_EQ(PartsOf(InfInt(hundredDigits).Divide(InfInt(hundredDigits + "0"))), (Parts{"0", 0}));
    // The magnitude of the smallest int, 2147483648, doesn't fit in an int, so a division that
    // negated the divisor as an int would overflow.
    EXPECT_EQ(PartsOf(InfInt(7).Divide(std::numeric_limits<int>::min())), (Parts{"0", 0}));
    EXPECT_EQ(PartsOf(InfInt("-4294967296").Divide(std::numeric_limits<int>::min())), (Parts{"2", 0}));
}

TEST(InfInt, QuotientHundredthsComeFromTheDividendUnlessTheDivisorHasSome) {
    // A divisor without hundredths passes the dividend's 30 through untouched. Otherwise the two
    // counts are divided and truncated: 90 / 40 gives 2, 20 / 40 gives 0 and -90 / 40 gives -2.
    EXPECT_EQ(PartsOf(Amount("10", 30) / Amount("3", 0)), (Parts{"3", 30}));
    EXPECT_EQ(PartsOf(Amount("10", 90) / Amount("3", 40)), (Parts{"3", 2}));
    EXPECT_EQ(PartsOf(Amount("10", 20) / Amount("3", 40)), (Parts{"3", 0}));
    EXPECT_EQ(PartsOf(Amount("10", -90) / Amount("3", 40)), (Parts{"3", -2}));
}

TEST(InfInt, DivideInPlaceKeepsTheHundredths) {
    InfInt number = Amount("1000", 40);
    number.Divide(InfInt(7));
    EXPECT_EQ(PartsOf(number), (Parts{"142", 40}));
    // Unlike the operator, the in-place form ignores the divisor's hundredths: 142 / -2 is -71 and
    // the 40 stays, whatever the 99 says.
    number.Divide(Amount("-2", 99));
    EXPECT_EQ(PartsOf(number), (Parts{"-71", 40}));
    number.Divide(-3);
    EXPECT_EQ(PartsOf(number), (Parts{"23", 40}));
}

TEST(InfInt, DivisionByZeroLogsAnErrorAndGivesZero) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    // Division by zero clears the integer part alone. The 56 survives because the divisor has no
    // hundredths; with 50 in the divisor, as below, 56 / 50 leaves 1.
    EXPECT_EQ(PartsOf(Amount("1234", 56) / InfInt::Zero), (Parts{"0", 56}));
    // A divisor of 0.50 still has integer part 0; the hundredths follow their own rule.
    EXPECT_EQ(PartsOf(Amount("1234", 56) / Amount("0", 50)), (Parts{"0", 1}));

    InfInt health = Amount("987", 65);
    health.Divide(InfInt::Zero);
    EXPECT_EQ(PartsOf(health), (Parts{"0", 65}));
    // `Set` from an int drops the 65 hundredths left over from above, so this division ends in a
    // plain zero.
    health.Set(55).Divide(0);
    EXPECT_EQ(PartsOf(health), (Parts{"0", 0}));

    // One line for each of the four divisions, the one by 0.50 included, since the test for zero
    // looks at the integer part.
    EXPECT_EQ(errors.LineCount(), 4);
    EXPECT_NE(errors.Text().find("1234"), std::string::npos) << errors.Text();
}

// ---- percentages ----

TEST(InfInt, MultiplyInPercentsKeepsTwoDecimals) {
    struct Case {
        Parts start;
        float percentage;
        Parts expected;
    };
    // The float becomes a whole percentage by truncation, so 0.53f counts as 52. The amount times
    // that percentage is then a count of hundredths: 7 * 150 is 1050, or 10.50. Hundredths already
    // present scale too: 50 * 150 / 100 is 75, which lifts 10.50 to 11.25.
    const Case cases[] = {
        {{"1000", 0}, 1.5f, {"1500", 0}},
        {{"7", 0}, 1.5f, {"10", 50}},
        {{"100", 0}, 0.53f, {"52", 0}},  // 0.53f * 100 is just under 53 in single precision
        {{"10000", 0}, 0.53f, {"5200", 0}},
        {{"7", 50}, 1.5f, {"11", 25}},
        {{"-7", 0}, 1.5f, {"-10", -50}},
        {{"123", 0}, 0.0f, {"0", 0}},
        {{"200", 0}, -0.25f, {"-50", 0}},
        {{hundredDigits, 0}, 2.0f, {(InfInt(hundredDigits) * 2).ToFullString(), 0}},
    };
    for (const Case& test : cases) {
        InfInt number = Amount(test.start.integer, test.start.hundredths);
        number.MultiplyInPercents(test.percentage);
        EXPECT_EQ(PartsOf(number), test.expected) << test.start.integer << " by " << test.percentage;
    }
}

TEST(InfInt, PercentagesAsIntsAndNumbersGiveTheSameAsFloats) {
    InfInt byInt(7);
    // Ints and big numbers are taken as percentages already, so 150 here matches 1.5f in the float
    // form.
    byInt.MultiplyInPercents(150);
    InfInt byNumber(7);
    byNumber.MultiplyInPercents(InfInt(150));
    EXPECT_EQ(PartsOf(byInt), (Parts{"10", 50}));
    EXPECT_EQ(PartsOf(byNumber), (Parts{"10", 50}));
}

TEST(InfInt, PercentageThatIsNoNumberLeavesTheAmountAndLogs) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    // Besides NaN and infinity, the list has finite values whose percentage doesn't fit in an int:
    // 3.0e7 * 100 is 3e9, above 2147483647.
    const float unusable[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              3.0e7f, -3.0e7f};
    for (const float percentage : unusable) {
        InfInt number = Amount("1234", 5);
        number.MultiplyInPercents(percentage);
        // A refused percentage leaves both parts alone, unlike a division by zero, which resets
        // the integer part.
        EXPECT_EQ(PartsOf(number), (Parts{"1234", 5})) << percentage;
    }
    EXPECT_EQ(errors.LineCount(), 4);
}

TEST(InfInt, DivideToPercentsMovesTheLastTwoDigitsIntoTheHundredths) {
    struct Case {
        Parts start;
        Parts expected;
    };
    // 1234.80 splits into 12 and 34; 34 + 80 is 114, which carries one and gives 13.14. With 5 and
    // -30, the 5 moves down and 5 - 30 leaves -25.
    const Case cases[] = {
        {{"0", 40}, {"0", 40}},  // integer part 0: nothing moves
        {{"1234", 0}, {"12", 34}},
        {{"99", 0}, {"0", 99}},
        {{"5", 0}, {"0", 5}},
        {{"100", 0}, {"1", 0}},
        {{"1234", 80}, {"13", 14}},  // the hundredths present are added to the moved digits
        {{"5", -30}, {"0", -25}},
        // The magnitude's digits carry the number's sign: -12.34, not -12 + 0.34.
        {{"-1234", 0}, {"-12", -34}},
        {{"-7", 0}, {"0", -7}},
        {{"-1234", -80}, {"-13", -14}},
        {{hundredDigits, 0}, {hundredDigits.substr(0, 98), 90}},
    };
    for (const Case& test : cases) {
        InfInt number = Amount(test.start.integer, test.start.hundredths);
        number.DivideToPercents();
        EXPECT_EQ(PartsOf(number), test.expected) << test.start.integer << "." << test.start.hundredths;
    }
}

// ---- square root ----

TEST(InfInt, SqrtTakesTheIntegerRootAndRoundsTheHundredthsRoot) {
    struct Case {
        Parts value;
        Parts root;
    };
    // The two parts are rooted separately, so this isn't the root of the whole amount: 9.99 gives
    // 3 and, from 99, 9.95 rounded to 10. The integer root is cut instead: the root of 1 with 41
    // zeros ends in 199.88 and gives 199.
    const Case cases[] = {
        {{"0", 0}, {"0", 0}},
        {{"15", 0}, {"3", 0}},
        {{"16", 0}, {"4", 0}},
        {{"1" + std::string(40, '0'), 0}, {"1" + std::string(20, '0'), 0}},
        {{"1" + std::string(41, '0'), 0}, {"316227766016837933199", 0}},
        {{"2", 42}, {"1", 6}},  // 6.48
        {{"2", 43}, {"1", 7}},  // 6.56
        {{"9", 99}, {"3", 10}},
        {{"4", -30}, {"2", 0}},  // a negative count of hundredths has root 0
    };
    for (const Case& test : cases) {
        const InfInt value = Amount(test.value.integer, test.value.hundredths);
        EXPECT_EQ(PartsOf(InfInt::Sqrt(value)), test.root) << value.DebugToString();
    }
}

TEST(InfInt, SqrtOfANegativeNumberLogsAndGivesZero) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    EXPECT_EQ(PartsOf(InfInt::Sqrt(Amount("-16", -25))), (Parts{"0", 0}));
    // The negative integer part gives 0 and a log line, but the hundredths are still rooted on
    // their own, so 25 leaves 5.
    EXPECT_EQ(PartsOf(InfInt::Sqrt(Amount("-16", 25))), (Parts{"0", 5}));
    EXPECT_EQ(errors.LineCount(), 2);
}

// ---- comparison ----

TEST(InfInt, ComparisonsIgnoreTheHundredths) {
    const InfInt low = Amount("5", 10);
    const InfInt high = Amount("5", 90);
    // Equal here doesn't mean identical: 5.10 and 5.90 count as the same number, so a check that
    // cares about hundredths has to compare the parts.
    EXPECT_TRUE(low == high);
    EXPECT_FALSE(low != high);
    EXPECT_TRUE(low <= high && low >= high);
    EXPECT_FALSE(low < high || low > high);
    EXPECT_TRUE(high < InfInt(6));
    EXPECT_TRUE(low == low);
}

TEST(InfInt, CompareToOrdersByTheIntegerPartAndPutsNullFirst) {
    struct Case {
        Parts a;
        Parts b;
        int expected;
    };
    // The last case differs in hundredths alone, even in their sign, and still compares as 0.
    const Case cases[] = {
        {{"5", 0}, {"3", 0}, 1},
        {{"3", 0}, {"5", 0}, -1},
        {{"5", 10}, {"5", 90}, 0},
        {{"-" + hundredDigits, 0}, {"-1", 0}, -1},
        {{hundredDigits + "0", 0}, {hundredDigits, 0}, 1},
        {{"0", -99}, {"0", 99}, 0},
    };
    for (const Case& test : cases) {
        const InfInt a = Amount(test.a.integer, test.a.hundredths);
        const InfInt b = Amount(test.b.integer, test.b.hundredths);
        EXPECT_EQ(a.CompareTo(b), test.expected) << a.DebugToString() << " against " << b.DebugToString();
        // Swaps the operands and uses the pointer overload, so the order must be antisymmetric and
        // both overloads must agree.
        EXPECT_EQ(b.CompareTo(&a), -test.expected) << b.DebugToString() << " against " << a.DebugToString();
        EXPECT_EQ((a <=> b) > 0, test.expected > 0);
        EXPECT_EQ((a <=> b) < 0, test.expected < 0);
    }
    // A negative number is used so that null can't be mistaken for zero: it ranks below any
    // number, not just below positive ones.
    EXPECT_EQ(InfInt(-5).CompareTo(nullptr), 1);
}

// ---- parts ----

// Where a long has 32 bits (the browser), these take other ways through GMP than a long's.
TEST(InfInt, SixtyFourBitWholeNumbersConvertBothWays) {
    // The values sit just past the signed 32-bit limits on both sides, just past the unsigned one,
    // and at both 64-bit limits, where a conversion made in 32-bit halves would lose a carry or a
    // sign.
    constexpr std::int64_t Values[] = {
        0,
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
        std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1,
        std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1,
        -(std::int64_t{1} << 40) - 7,
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
    };
    for (const std::int64_t value : Values) {
        const InfInt number(static_cast<long long>(value));
        EXPECT_EQ(PartsOf(number), (Parts{std::to_string(value), 0})) << value;
        EXPECT_EQ(number.ToInt64Saturated(), value) << value;
        // The same value also arrives by way of text, so the conversion back is checked apart from
        // the integer constructor.
        EXPECT_EQ(InfInt(std::to_string(value)).ToInt64Saturated(), value) << value;
    }
    // One step beyond either limit must stay at that limit and not wrap round to the other sign.
    EXPECT_EQ(InfInt("9223372036854775808").ToInt64Saturated(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(InfInt("-9223372036854775809").ToInt64Saturated(), std::numeric_limits<std::int64_t>::min());
}

TEST(InfInt, ConversionsForTheGameSmallNumbers) {
    // Zero and sign are judged by the integer part, so 0.40 counts as zero and 0 with -40
    // hundredths is not negative.
    EXPECT_TRUE(Amount("0", 40).IsZero());
    EXPECT_FALSE(Amount("0", -40).IsNegative());
    EXPECT_TRUE(InfInt(-1).IsNegative());

    EXPECT_EQ(InfInt(-123).ToInt64Saturated(), -123);
    EXPECT_EQ(InfInt(hundredDigits).ToInt64Saturated(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(InfInt("-" + hundredDigits).ToInt64Saturated(), std::numeric_limits<std::int64_t>::min());

    EXPECT_DOUBLE_EQ(Amount("12", 34).ToDouble(), 12.34);
    // The hundredths are added with their own sign, which is why a negative amount needs both
    // parts negative to read as -12.34.
    EXPECT_DOUBLE_EQ(Amount("-12", -34).ToDouble(), -12.34);
    EXPECT_DOUBLE_EQ(InfInt(hundredDigits).ToDouble(), 1.2345678901234568e99);
    // 1e400 is past the largest double, about 1.8e308, so the conversion has to give an infinity
    // with the number's sign.
    EXPECT_EQ(InfInt("1" + std::string(400, '0')).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(InfInt("-1" + std::string(400, '0')).ToDouble(), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace gravetap::bignum
