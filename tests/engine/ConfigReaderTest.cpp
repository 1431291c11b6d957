// Typed reads of authored JSON: the values they return and, above all, error messages that name the
// file and the field's full path.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "engine/files/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Bit flags to read as a set of names.
enum class TestFlags : std::int32_t { Red = 1, Green = 2, Blue = 4 };

}  // namespace

// This specialization must come before the first ReadEnum<TestFlags> below, because that call
// would otherwise use the primary template. It stands outside the unnamed namespace because
// EnumTraits belongs to gravetap::engine.
template <>
struct gravetap::engine::EnumTraits<TestFlags> {
    // Each value is its own bit, so a sum of names stays unambiguous: "Red, Blue" gives 1 | 4 = 5.
    // No entry is zero, so no name stands for the empty set.
    static constexpr std::array Entries{EnumEntry<TestFlags>{TestFlags::Red, "Red"},
                                        EnumEntry<TestFlags>{TestFlags::Green, "Green"},
                                        EnumEntry<TestFlags>{TestFlags::Blue, "Blue"}};
    // Allows a comma-separated list of names in one field. Without it a list would be looked up as
    // a single name.
    static constexpr bool IsFlags = true;
};

namespace gravetap::engine {
namespace {

// Only a label passed to the reader; no test here opens it. Several expected messages below spell
// the same path out, so they must change together with it.
constexpr const char* FileName = "data/config/test.json";

// Throws ConfigError at once when the text is not valid JSON or its top level is not an object.
// Errors about single fields come later, from the reads.
ConfigReader Parse(std::string_view text) {
    return ConfigReader::FromText(text, FileName);
}

struct ErrorCase {
    const char* name;
    const char* json;
    // The one read that must throw. In a chain such as Child("outer").Child("inner").ReadInt("x")
    // each link can throw, and `field` tells which link is expected to do so.
    std::function<void(const ConfigReader&)> read;
    // The path from the top of the document, not just the name handed to the last read:
    // ReadInt("x") inside outer and inner must report outer.inner.x.
    const char* field;
    // Only the tail of the message. The loop puts the file name and the field in front of it.
    const char* problem;
};

// Reads are strict: the text "10" is not turned into an integer, 3.0 is refused as an integer
// although its value is whole, and 1 is no boolean. A new read method or a changed message needs
// its row in this table.
TEST(ConfigReader, ErrorsNameTheFileTheFieldPathAndTheProblem) {
    // The numbers sit just past a limit: 2147483648 and -2147483649 are one beyond a 32-bit int,
    // and 9223372036854775808 is one beyond a 64-bit one, yet the message still shows it exactly.
    // 1e300 fits a double but not a float. An index past the end is reported against the array
    // itself, "waves", since there is no item to name, while a wrong item that does exist is named
    // by its index, as in "waves[0]" or "ids[1]".
    const std::vector<ErrorCase> cases{
        {"missing", R"({"a": 1})", [](const ConfigReader& r) { (void)r.ReadInt("b"); }, "b", "missing field"},
        {"int from string", R"({"a": "10"})", [](const ConfigReader& r) { (void)r.ReadInt("a"); }, "a",
         "expected an integer, found a string"},
        {"int from fraction", R"({"a": 2.5})", [](const ConfigReader& r) { (void)r.ReadInt("a"); }, "a",
         "expected an integer, found a fractional number"},
        {"int from whole float", R"({"a": 3.0})", [](const ConfigReader& r) { (void)r.ReadInt("a"); }, "a",
         "expected an integer, found a fractional number"},
        {"int above range", R"({"a": 2147483648})", [](const ConfigReader& r) { (void)r.ReadInt("a"); }, "a",
         "integer 2147483648 is out of range"},
        {"int below range", R"({"a": -2147483649})", [](const ConfigReader& r) { (void)r.ReadInt("a"); }, "a",
         "integer -2147483649 is out of range"},
        {"int64 above range", R"({"a": 9223372036854775808})",
         [](const ConfigReader& r) { (void)r.ReadInt64("a"); }, "a",
         "integer 9223372036854775808 is out of range"},
        {"float from string", R"({"a": "0.5"})", [](const ConfigReader& r) { (void)r.ReadFloat("a"); }, "a",
         "expected a number, found a string"},
        {"float beyond float", R"({"a": 1e300})", [](const ConfigReader& r) { (void)r.ReadFloat("a"); }, "a",
         "number 1e+300 is out of range"},
        {"bool from int", R"({"a": 1})", [](const ConfigReader& r) { (void)r.ReadBool("a"); }, "a",
         "expected a boolean, found an integer"},
        {"string from null", R"({"a": null})", [](const ConfigReader& r) { (void)r.ReadString("a"); }, "a",
         "expected a string, found null"},
        {"decimal with letters", R"({"a": "12a"})",
         [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); }, "a",
         "expected a whole decimal number, found \"12a\""},
        {"decimal empty", R"({"a": ""})", [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); }, "a",
         "expected a whole decimal number, found \"\""},
        {"decimal sign only", R"({"a": "-"})", [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); },
         "a", "expected a whole decimal number, found \"-\""},
        {"decimal with fraction", R"({"a": "1.5"})",
         [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); }, "a",
         "expected a whole decimal number, found \"1.5\""},
        {"decimal with spaces", R"({"a": " 15"})",
         [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); }, "a",
         "expected a whole decimal number, found \" 15\""},
        {"decimal as number", R"({"a": 15})", [](const ConfigReader& r) { (void)r.ReadDecimalText("a"); },
         "a", "expected a string, found an integer"},
        {"negative amount", R"({"a": "-5"})",
         [](const ConfigReader& r) { (void)r.ReadNonNegativeDecimalText("a"); }, "a",
         "must not be negative, found \"-5\""},
        {"int below minimum", R"({"a": 0})", [](const ConfigReader& r) { (void)r.ReadIntAtLeast("a", 1); },
         "a", "must be at least 1, found 0"},
        {"float below minimum", R"({"a": -0.5})",
         [](const ConfigReader& r) { (void)r.ReadFloatAtLeast("a", 0.0F); }, "a",
         "must be at least 0, found -0.5"},
        {"float above range", R"({"a": 1.5})",
         [](const ConfigReader& r) { (void)r.ReadFloatInRange("a", 0.0F, 1.0F); }, "a",
         "must be between 0 and 1, found 1.5"},
        {"enum unknown name", R"({"p": "Phone"})",
         [](const ConfigReader& r) { (void)r.ReadEnum<RuntimePlatform>("p"); }, "p",
         "unknown name \"Phone\""},
        {"enum case differs", R"({"p": "android"})",
         [](const ConfigReader& r) { (void)r.ReadEnum<RuntimePlatform>("p"); }, "p",
         "unknown name \"android\""},
        {"flags with one unknown name", R"({"f": "Red, Pink"})",
         [](const ConfigReader& r) { (void)r.ReadEnum<TestFlags>("f"); }, "f", "unknown name \"Red, Pink\""},
        {"flags empty", R"({"f": ""})", [](const ConfigReader& r) { (void)r.ReadEnum<TestFlags>("f"); }, "f",
         "unknown name \"\""},
        {"nested field", R"({"outer": {"inner": {"x": true}}})",
         [](const ConfigReader& r) { (void)r.Child("outer").Child("inner").ReadInt("x"); }, "outer.inner.x",
         "expected an integer, found a boolean"},
        {"child not an object", R"({"outer": [1]})", [](const ConfigReader& r) { (void)r.Child("outer"); },
         "outer", "expected an object, found an array"},
        {"missing child", R"({})", [](const ConfigReader& r) { (void)r.Child("outer"); }, "outer",
         "missing field"},
        {"array item field", R"({"waves": [{"hp": 1}, {"count": 2}]})",
         [](const ConfigReader& r) { (void)r.Item("waves", 1).ReadInt("hp"); }, "waves[1].hp",
         "missing field"},
        {"item inside a child", R"({"map": {"points": [{"x": "far"}]}})",
         [](const ConfigReader& r) { (void)r.Child("map").Item("points", 0).ReadFloat("x"); },
         "map.points[0].x", "expected a number, found a string"},
        {"item not an object", R"({"waves": [1]})", [](const ConfigReader& r) { (void)r.Item("waves", 0); },
         "waves[0]", "expected an object, found an integer"},
        {"item beyond the end", R"({"waves": [{}, {}]})",
         [](const ConfigReader& r) { (void)r.Item("waves", 2); }, "waves",
         "no item at index 2, the array has 2"},
        {"string list item", R"({"ids": ["a", 2]})",
         [](const ConfigReader& r) { (void)r.ReadStringList("ids"); }, "ids[1]",
         "expected a string, found an integer"},
        {"array expected", R"({"waves": {}})", [](const ConfigReader& r) { (void)r.ArraySize("waves"); },
         "waves", "expected an array, found an object"},
    };
    for (const ErrorCase& c : cases) {
        // All rows fail on the same source lines, so the row's name has to be added to each
        // failure message.
        SCOPED_TRACE(c.name);
        // Parsed outside the try block, so that a row whose document does not parse ends the test
        // instead of passing for the expected read error.
        const ConfigReader reader = Parse(c.json);
        try {
            c.read(reader);
            // Reached only when the read returned normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.File(), FileName);
            EXPECT_EQ(error.Field(), c.field);
            // Compares the whole text, not a part of it. For the nested row it is
            // "data/config/test.json: outer.inner.x: expected an integer, found a boolean".
            EXPECT_EQ(std::string(error.what()), std::string(FileName) + ": " + c.field + ": " + c.problem);
        }
    }
}

// The accepting side of the limits: each value here is the last one that must still be read, or a
// form that looks doubtful but is allowed.
TEST(ConfigReader, ReadsValuesAtTheEdgesOfTheirTypes) {
    const ConfigReader reader = Parse(R"({
        "intMax": 2147483647, "intMin": -2147483648, "big": 9223372036854775807,
        "wholeAsFloat": 3, "fraction": 0.25, "yes": true, "text": "héllo",
        "gold": "000123456789012345678901234567890", "debt": "-42",
        "platform": "IPhone", "platformNumber": "1", "flags": "Red, Blue",
        "ids": ["pistol", "rake"], "nested": {"list": [{"v": 7}]}
    })");
    EXPECT_EQ(reader.ReadInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(reader.ReadInt("intMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(reader.ReadInt64("big"), std::numeric_limits<std::int64_t>::max());
    // An integer is accepted where a number is wanted. The reverse, 3.0 read as an integer, is an
    // error.
    EXPECT_EQ(reader.ReadFloat("wholeAsFloat"), 3.0F);
    // The upper bound belongs to the range. 0.25 has an exact binary form, so comparing with plain
    // equality is sound here and in the next check.
    EXPECT_EQ(reader.ReadFloatInRange("fraction", 0.0F, 0.25F), 0.25F);
    EXPECT_EQ(reader.ReadDouble("fraction"), 0.25);
    EXPECT_TRUE(reader.ReadBool("yes"));
    EXPECT_EQ(reader.ReadString("text"), "héllo");
    // Amounts stay text: these 33 characters would overflow a 64-bit integer, which holds at most
    // 19 digits, and the leading zeros must survive too.
    EXPECT_EQ(reader.ReadNonNegativeDecimalText("gold"), "000123456789012345678901234567890");
    // A minus sign is fine for ReadDecimalText; only the non-negative variant refuses it.
    EXPECT_EQ(reader.ReadDecimalText("debt"), "-42");
    // The minimum is inclusive, checked at the largest int, where a comparison written as "greater
    // than minimum - 1" or similar is easiest to get wrong.
    EXPECT_EQ(reader.ReadIntAtLeast("intMax", std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(reader.ReadEnum<RuntimePlatform>("platform"), RuntimePlatform::IPhone);
    // A number written as text is taken as the enumeration's value, so "1" and the name of that
    // value read the same.
    EXPECT_EQ(reader.ReadEnum<RuntimePlatform>("platformNumber"), RuntimePlatform::Android);
    // Red is 1 and Blue is 4, so the set is 5. The cast lets the result be compared with a plain
    // number.
    EXPECT_EQ(static_cast<int>(reader.ReadEnum<TestFlags>("flags")), 5);

    const ConfigReader nested = reader.Child("nested");
    EXPECT_EQ(nested.Path(), "nested");
    // Fatal on purpose of order: the item at index 0 is taken next, and on an empty array that
    // call would throw.
    ASSERT_EQ(nested.ArraySize("list"), 1U);
    const ConfigReader item = nested.Item("list", 0);
    // A reader made from another one extends its path: a child adds a dot and its name, an item
    // adds the index in brackets. Messages from deep reads are built on this.
    EXPECT_EQ(item.Path(), "nested.list[0]");
    EXPECT_EQ(item.FieldPath("v"), "nested.list[0].v");
    EXPECT_EQ(item.ReadInt("v"), 7);
    // Readers of nested objects carry the file name along, so their errors can still name the
    // file.
    EXPECT_EQ(item.FileName(), FileName);
    EXPECT_EQ(reader.ReadStringList("ids"), (std::vector<std::string>{"pistol", "rake"}));
    EXPECT_TRUE(reader.Has("yes"));
    EXPECT_FALSE(reader.Has("no"));
}

TEST(ConfigReader, WholeDocumentErrorsNameTheFileOnly) {
    struct Case {
        const char* name;
        const char* json;
        // Only the start is compared, because the rest of a syntax message is the JSON parser's
        // own wording.
        const char* messageStart;
    };
    const std::vector<Case> cases{
        {"syntax error with position", "{\n  \"a\": 1,\n}",
         "data/config/test.json: invalid JSON: parse error at line 3, column 1"},
        {"empty text", "", "data/config/test.json: invalid JSON: parse error at line 1, column 1"},
        {"top level is an array", "[1, 2]",
         "data/config/test.json: expected an object at the top, found an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Here the parse itself has to throw, so it stands inside the try block, unlike in the
        // table of field errors.
        try {
            (void)Parse(c.json);
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.File(), FileName);
            // No single field is at fault, so the field is empty and the message goes straight
            // from the file name to the problem.
            EXPECT_EQ(error.Field(), "");
            EXPECT_TRUE(std::string(error.what()).starts_with(c.messageStart)) << error.what();
            // The JSON library's bracketed exception tag must not reach the reader of the message.
            EXPECT_EQ(std::string(error.what()).find("[json.exception"), std::string::npos) << error.what();
        }
    }
}

TEST(ConfigReader, FilesAreNamedAsGivenOrByTheirPath) {
    tests::TempFolder folder;
    const auto file = folder.Path() / "game.json";

    try {
        (void)ConfigReader::FromFile(file);
        ADD_FAILURE() << "a missing file must fail";
    } catch (const ConfigError& error) {
        // With no name given, the path itself stands in the message. A missing file is an error of
        // the whole document, so no field follows.
        EXPECT_EQ(std::string(error.what()), file.string() + ": file not found");
    }

    Files::WriteAtomically(file, R"({"bossPeriod": "ten"})");
    // The second argument replaces the real path in messages, so the temporary folder does not
    // show up in the text expected below.
    try {
        (void)ConfigReader::FromFile(file, "data/config/game.json").ReadInt("bossPeriod");
        ADD_FAILURE() << "a string is no integer";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "data/config/game.json: bossPeriod: expected an integer, found a string");
    }

    // Overwrites the faulty file with a good one, to show that the same path reads normally once
    // its content is right.
    Files::WriteAtomically(file, R"({"bossPeriod": 10})");
    EXPECT_EQ(ConfigReader::FromFile(file).ReadInt("bossPeriod"), 10);
}

TEST(ConfigReader, UnreadKeysAreWarnedWithTheirPathButDoNotFail) {
    // Must exist before the warnings are written, since the checks below search the text it
    // collected.
    tests::LogCapture log;
    // "bossPeriood" has one letter more than the key that is read, so it stays unread. It lies one
    // level down and "extra" at the top, which covers both a nested path and a plain one.
    const ConfigReader reader =
        Parse(R"({"wave": {"bossPeriod": 10, "bossPeriood": 12, "hp": 5}, "extra": 1})");
    const ConfigReader wave = reader.Child("wave");
    const ConfigReader copy = wave;  // reads through a copy count for the original
    EXPECT_EQ(copy.ReadInt("hp"), 5);
    EXPECT_EQ(wave.ReadInt("bossPeriod"), 10);
    EXPECT_TRUE(wave.Has("bossPeriood"));  // asking whether a key exists does not read it

    // Warnings can only be asked for after all reads, because a key not read by then counts as
    // unknown.
    EXPECT_NO_THROW(wave.WarnUnreadKeys());
    EXPECT_NO_THROW(reader.WarnUnreadKeys());

    const std::string text = log.Text();
    EXPECT_NE(text.find("warning: data/config/test.json: wave.bossPeriood: unknown field, ignored"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: data/config/test.json: extra: unknown field, ignored"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("wave.bossPeriod:"), std::string::npos) << text;
    // hp was read only through the copy, so the record of read keys has to be shared between
    // copies.
    EXPECT_EQ(text.find("wave.hp"), std::string::npos) << text;
    // Taking the child counts as reading the key "wave". The leading colon ties the search to a
    // field that is exactly "wave".
    EXPECT_EQ(text.find(": wave: unknown"), std::string::npos) << text;
}

}  // namespace
}  // namespace gravetap::engine
