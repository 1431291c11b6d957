// UTF-8 checking for typed text: well-formed sequences of every length pass, and the malformed
// ones a keyboard, a paste or a driver could hand over are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Utf8.h"

namespace gravetap::engine {
namespace {

TEST(UiUtf8, TellsWellFormedTextFromMalformed) {
    struct Case {
        std::string name;
        std::string text;
        bool valid;
        // Malformed rows carry 0 here only to fill the column, because the loop reads this field
        // for valid text alone.
        std::size_t characters;  // for valid text
    };
    // Neighbouring rows pin the limits: F4 8F BF BF decodes to U+10FFFF and passes, while F4 90 80
    // 80 would be U+110000 and fails. ED A0 80 would decode to U+D800.
    const std::vector<Case> cases{
        {"empty", "", true, 0},
        {"ASCII", "Gold 100", true, 8},
        {"two-byte", "\xC3\xA9t\xC3\xA9", true, 3},
        {"three-byte", "\xE2\x82\xAC", true, 1},
        {"four-byte emoji", "\xF0\x9F\xA7\x9F", true, 1},
        {"highest code point", "\xF4\x8F\xBF\xBF", true, 1},
        {"lone continuation byte", "\x80", false, 0},
        {"truncated at the end", "ab\xE2\x82", false, 0},
        {"lead byte followed by ASCII", "\xC3(", false, 0},
        {"overlong slash", "\xC0\xAF", false, 0},
        {"overlong three-byte", "\xE0\x80\xAF", false, 0},
        {"surrogate half", "\xED\xA0\x80", false, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, 0},
        {"invalid lead byte", "\xFF", false, 0},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(utf8::IsValid(testCase.text), testCase.valid) << testCase.name;
        // Characters are counted only for well-formed text, so the test fixes no result for
        // counting malformed bytes.
        if (testCase.valid) {
            EXPECT_EQ(utf8::CountCharacters(testCase.text), testCase.characters) << testCase.name;
        }
    }
}

TEST(UiUtf8, StepsOverWholeCharacters) {
    // The one-byte letter sits at offset 0, the two-byte one at 1 and the four-byte one at 3,
    // which gives 7 bytes in all.
    const std::string text = "a\xC3\xA9\xF0\x9F\xA7\x9F";
    const auto second = utf8::DecodeAt(text, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->codePoint, U'\u00E9');
    EXPECT_EQ(second->byteCount, 2U);
    EXPECT_EQ(utf8::LastCharacterStart(text), 3U);
    EXPECT_EQ(utf8::LastCharacterStart("a"), 0U);
    // Offset 7 equals the size, and decoding there gives an empty optional.
    EXPECT_FALSE(utf8::DecodeAt(text, text.size()).has_value());
}

}  // namespace
}  // namespace gravetap::engine
