// The readers of save-file members: defaults for absent members, errors for members of another type.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/bignum/InfInt.h"
#include "game/save/SaveJson.h"

namespace gravetap::save {
namespace {

// Each reader's result as text, so that one table covers all of them.
using Reader = std::function<std::string(const nlohmann::json&)>;

// This adapter and those below read the member "v" and return its value as text, letting one table
// hold cases for readers with different result types.
const Reader readInt = [](const nlohmann::json& saved) {
    return std::to_string(SaveJson::ReadInt(saved, "v"));
};
const Reader readInt64 = [](const nlohmann::json& saved) {
    return std::to_string(SaveJson::ReadInt64(saved, "v"));
};
// fmt prints the shortest text that reads back as the same float, so 0.25 gives "0.25";
// std::to_string would give "0.250000".
const Reader readFloat = [](const nlohmann::json& saved) {
    return fmt::format("{}", SaveJson::ReadFloat(saved, "v"));
};
const Reader readBool = [](const nlohmann::json& saved) {
    return std::string(SaveJson::ReadBool(saved, "v") ? "true" : "false");
};
const Reader readString = [](const nlohmann::json& saved) { return SaveJson::ReadString(saved, "v"); };
// Both bounds belong to the range. An absent member reads as 0, which passes here because 0 lies
// within 0 to 100.
const Reader readPercent = [](const nlohmann::json& saved) {
    return std::to_string(SaveJson::ReadIntInRange(saved, "v", 0, 100));
};
// This reader fills an existing number instead of returning one. Starting from 7, which no case
// expects, shows up a read that left the number alone.
const Reader readAmount = [](const nlohmann::json& saved) {
    bignum::InfInt amount(7);
    SaveJson::ReadNonNegativeInfInt(saved, "v", amount);
    return amount.DebugToString();
};
// Turns the time back into Unix milliseconds, so that the table can compare it with the number
// that was saved.
const Reader readTime = [](const nlohmann::json& saved) {
    return std::to_string(SaveJson::ReadTime(saved, "v").ToUnixMilliseconds());
};

// Marks cases that must fail. It differs from the other expected texts, so a failure cannot pass
// for a value.
constexpr const char* Throws = "<throws>";

struct ReadCase {
    const char* description;
    // Refers to one of the readers above, which exist for the whole run, so the rows need not copy
    // them.
    const Reader& reader;
    const char* saved;
    const char* expected;
};

// Limits are tested in pairs: 2147483647 is read and 2147483648 throws instead of wrapping round
// to a negative count. 18446744073709551615 fits an unsigned 64-bit number but not a signed one,
// so it must throw too. For an amount, a value of "0" with a modulo of -5 is still below zero, so
// checking the sign of the whole part is not enough. Amounts and times have no default, so their
// absence is an error.
TEST(SaveJson, ReadersGiveDefaultsForAbsentMembersAndRejectOtherTypes) {
    const ReadCase cases[] = {
        {"int", readInt, R"({"v": -17})", "-17"},
        {"int absent", readInt, R"({})", "0"},
        {"int null", readInt, R"({"v": null})", "0"},
        {"int largest", readInt, R"({"v": 2147483647})", "2147483647"},
        {"int smallest", readInt, R"({"v": -2147483648})", "-2147483648"},
        {"int one past the largest", readInt, R"({"v": 2147483648})", Throws},
        {"int one below the smallest", readInt, R"({"v": -2147483649})", Throws},
        {"int from a fraction", readInt, R"({"v": 2.5})", Throws},
        {"int from text", readInt, R"({"v": "4"})", Throws},
        {"int from a boolean", readInt, R"({"v": true})", Throws},
        {"int64 of a saved time", readInt64, R"({"v": 1700000000123})", "1700000000123"},
        {"int64 beyond 64 bits", readInt64, R"({"v": 18446744073709551615})", Throws},
        {"int64 absent", readInt64, R"({})", "0"},
        {"float", readFloat, R"({"v": 0.25})", "0.25"},
        {"float from an integer", readFloat, R"({"v": 3})", "3"},
        {"float absent", readFloat, R"({})", "0"},
        {"float from text", readFloat, R"({"v": "0.25"})", Throws},
        {"bool", readBool, R"({"v": true})", "true"},
        {"bool absent", readBool, R"({})", "false"},
        {"bool from a number", readBool, R"({"v": 1})", Throws},
        {"string", readString, R"({"v": "Tank"})", "Tank"},
        {"string absent", readString, R"({})", ""},
        {"string from a number", readString, R"({"v": 5})", Throws},
        {"string from an object", readString, R"({"v": {}})", Throws},
        {"in range, lowest", readPercent, R"({"v": 0})", "0"},
        {"in range, highest", readPercent, R"({"v": 100})", "100"},
        {"in range, absent reads 0", readPercent, R"({})", "0"},
        {"below the range", readPercent, R"({"v": -1})", Throws},
        {"above the range", readPercent, R"({"v": 101})", Throws},
        {"amount", readAmount, R"({"v": {"value": "12", "modulo": 5}})", "12.5"},
        {"amount zero", readAmount, R"({"v": {"value": "0", "modulo": 0}})", "0.0"},
        {"negative amount", readAmount, R"({"v": {"value": "-12", "modulo": 0}})", Throws},
        {"amount just below zero", readAmount, R"({"v": {"value": "0", "modulo": -5}})", Throws},
        {"amount absent", readAmount, R"({})", Throws},
        {"time", readTime, R"({"v": 1700000000123})", "1700000000123"},
        {"time, first moment of the year 1", readTime, R"({"v": -62135596800000})", "-62135596800000"},
        {"time, last moment of the year 9999", readTime, R"({"v": 253402300799999})", "253402300799999"},
        {"time before the year 1", readTime, R"({"v": -62135596800001})", Throws},
        {"time after the year 9999", readTime, R"({"v": 253402300800000})", Throws},
        {"time absent", readTime, R"({})", Throws},
        {"time null", readTime, R"({"v": null})", Throws},
        {"time as text", readTime, R"({"v": "1700000000123"})", Throws},
    };
    for (const ReadCase& readCase : cases) {
        SCOPED_TRACE(readCase.description);
        // Parsed outside the try, so a mistyped row fails the test instead of counting as an
        // expected throw.
        const auto saved = nlohmann::json::parse(readCase.saved);
        std::string result;
        // Readers must report bad members as std::runtime_error. The exceptions of nlohmann::json
        // do not derive from it, so one that leaks out of a reader is not caught here and fails
        // the test.
        try {
            result = readCase.reader(saved);
        } catch (const std::runtime_error& error) {
            result = Throws;
            // Looks for the name with its quotes, since a bare v could turn up in another word of
            // the message.
            EXPECT_NE(std::string(error.what()).find("\"v\""), std::string::npos) << "names the member";
        }
        EXPECT_EQ(result, readCase.expected);
    }
}

TEST(SaveJson, BigNumbersAreReadIntoTheExistingNumberAndHaveNoDefault) {
    // Starts from 5, so the value seen after the read must have come from the JSON.
    bignum::InfInt gold(5);

    SaveJson::ReadInfInt(
        nlohmann::json::parse(R"({"gold": {"value": "123456789012345678901", "modulo": 25}})"), "gold", gold);
    // The modulo of 25 shows as the fraction .25, and the 21 digits before it are more than 64
    // bits can hold.
    EXPECT_EQ(gold.DebugToString(), "123456789012345678901.25");

    // The number already holds a good value here, which a failed read must not reset or half
    // overwrite.
    EXPECT_THROW(SaveJson::ReadInfInt(nlohmann::json::object(), "gold", gold), std::runtime_error);
    EXPECT_EQ(gold.ToFullString(), "123456789012345678901") << "a missing member changes nothing";
}

}  // namespace
}  // namespace gravetap::save
