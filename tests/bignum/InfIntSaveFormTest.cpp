// The big number's save form {"value": text, "modulo": int}: what is written, what reads back, and
// that a save of the wrong shape throws for the save reader while the number keeps its value.
#include "game/bignum/InfInt.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/bignum/InfIntTestSupport.h"
#include "tests/support/LogCapture.h"

namespace gravetap::bignum {
namespace {

using nlohmann::json;
using tests::Amount;
using tests::Parts;
using tests::PartsOf;

// Comparing with a parsed object also rules out extra keys. Text carries integers of any length,
// which a JSON number read into a machine type could not.
TEST(InfIntSaveForm, WritesTheFullTextAsAStringAndTheHundredthsAsAnInt) {
    const json saved = Amount("1234", 56).Serialize();
    EXPECT_EQ(saved, json::parse(R"({"value": "1234", "modulo": 56})"));
    EXPECT_TRUE(saved.at("value").is_string());
    EXPECT_TRUE(saved.at("modulo").is_number_integer());
}

// Goes through dumped text as a file would, into numbers that already hold something else, so
// leftovers would show. In the last case the sign lives in the hundredths alone.
TEST(InfIntSaveForm, ReadsBackWhatItWrote) {
    const Parts cases[] = {
        {"1234", 56},
        {"-" + std::string(99, '7') + "1", -7},
        {"0", 0},
        {"0", -99},
    };
    for (const Parts& original : cases) {
        const std::string file = Amount(original.integer, original.hundredths).Serialize().dump();
        InfInt intoExisting(31337);
        intoExisting.Deserialize(json::parse(file));
        EXPECT_EQ(PartsOf(intoExisting), original) << file;
        InfInt bySet = Amount("5", 5);
        bySet.Set(json::parse(file));
        EXPECT_EQ(PartsOf(bySet), original) << file;
    }
}

// The number starts with 80 hundredths, so the expected 0 shows that they are replaced and not
// kept.
TEST(InfIntSaveForm, MissingModuloMeansNoHundredths) {
    InfInt number = Amount("8", 80);
    number.Deserialize(json::parse(R"({"value": "-42"})"));
    EXPECT_EQ(PartsOf(number), (Parts{"-42", 0}));
}

TEST(InfIntSaveForm, WholeHundredsInTheSavedModuloAreCarried) {
    struct Case {
        const char* saved;
        Parts expected;
    };
    // The carry adds to the integer part with its own sign: 250 gives 5 + 2 and 50 left, -250
    // gives 5 - 2 and -50 left. The two parts may therefore end with opposite signs.
    const Case cases[] = {
        {R"({"value": "5", "modulo": 250})", {"7", 50}},
        {R"({"value": "5", "modulo": -250})", {"3", -50}},
        // Beyond 32 bits: carried, not cut to a wrong count of hundredths.
        {R"({"value": "0", "modulo": 500000000012})", {"5000000000", 12}},
    };
    for (const Case& test : cases) {
        InfInt number;
        number.Deserialize(json::parse(test.saved));
        EXPECT_EQ(PartsOf(number), test.expected) << test.saved;
    }
}

// Both fields have to be checked before either is stored, or a good value beside a bad modulo
// would leave the number half changed. A modulo may be missing, but one that is present must be an
// integer: 5.5 and 1e300 are refused.
TEST(InfIntSaveForm, AWrongShapeThrowsAndLeavesTheNumberAsItWas) {
    const char* const wrongShapes[] = {
        "null",
        "[]",
        R"("1234")",
        "1234",
        R"({"modulo": 5})",
        R"({"value": 1234, "modulo": 5})",
        R"({"value": null})",
        R"({"value": "1234", "modulo": "5"})",
        R"({"value": "1234", "modulo": 5.5})",
        R"({"value": "1234", "modulo": 1e300})",
    };
    for (const char* saved : wrongShapes) {
        InfInt number = Amount("777", 77);
        EXPECT_THROW(number.Deserialize(json::parse(saved)), json::exception) << saved;
        EXPECT_THROW(number.Set(json::parse(saved)), json::exception) << saved;
        EXPECT_EQ(PartsOf(number), (Parts{"777", 77})) << saved;
    }
}

// Here the shape is right and only the text is bad, so nothing is thrown. One error is logged and
// the whole number becomes zero: the saved 40 hundredths are dropped too.
TEST(InfIntSaveForm, ANonDecimalValueLogsAndReadsAsZero) {
    const gravetap::tests::LogCapture errors(spdlog::level::err);
    InfInt number = Amount("777", 77);
    number.Deserialize(json::parse(R"({"value": "12,5 K", "modulo": 40})"));
    EXPECT_EQ(PartsOf(number), (Parts{"0", 0}));
    EXPECT_EQ(errors.LineCount(), 1);
    EXPECT_NE(errors.Text().find("12,5 K"), std::string::npos) << errors.Text();
}

}  // namespace
}  // namespace gravetap::bignum
