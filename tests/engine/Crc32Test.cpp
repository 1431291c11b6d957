// The checksum must match the standard one (a text exported here is checked by the same game
// elsewhere) and must not depend on how the text arrives.
#include <gtest/gtest.h>

#include <string>

#include "engine/files/Crc32.h"

namespace gravetap::engine {
namespace {

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(Crc32::Of(""), 0x00000000U);
    EXPECT_EQ(Crc32::Of("123456789"), 0xCBF43926U);
    EXPECT_EQ(Crc32::Of("The quick brown fox jumps over the lazy dog"), 0x414FA339U);
    EXPECT_EQ(Crc32::Of(std::string("\0", 1)), 0xD202EF8DU) << "a zero byte counts like any other";
}

TEST(Crc32, IsTheSameHoweverTheTextIsSplitAndTellsOneChangedBit) {
    const std::string text = "GRAVETAP-SAVE 1\n{\"files\":{}}\n";
    for (std::size_t split = 0; split <= text.size(); ++split) {
        Crc32 crc;
        crc.Update(std::string_view(text).substr(0, split));
        crc.Update(std::string_view(text).substr(split));
        EXPECT_EQ(crc.Value(), Crc32::Of(text)) << split;
    }
    std::string flipped = text;
    flipped[3] = static_cast<char>(flipped[3] ^ 1);
    EXPECT_NE(Crc32::Of(flipped), Crc32::Of(text));
}

}  // namespace
}  // namespace gravetap::engine
