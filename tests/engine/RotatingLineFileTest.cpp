// The bounded line file: whole lines appended across reopenings, the rotation at the size limit,
// and lines that would break the file's line structure refused.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/files/Files.h"
#include "engine/logging/RotatingLineFile.h"
#include "tests/support/TempFolder.h"

namespace gravetap::engine {
namespace {

std::string Read(const std::filesystem::path& file) {
    return Files::ReadAll(file).value_or("<missing>");
}

TEST(RotatingLineFile, AppendsWholeLinesAndKeepsThemAcrossReopening) {
    tests::TempFolder folder;
    const auto path = folder.Path() / "sub" / "events.jsonl";
    {
        RotatingLineFile file(path, 1000);
        file.Append("{\"a\":1}");
        file.Append("{\"b\":2}");
    }
    RotatingLineFile reopened(path, 1000);
    reopened.Append("{\"c\":3}");
    EXPECT_EQ(Read(path), "{\"a\":1}\n{\"b\":2}\n{\"c\":3}\n");
    EXPECT_FALSE(std::filesystem::exists(reopened.RotatedPath()));
}

TEST(RotatingLineFile, RotatesBeforeALineWouldPassTheLimitCountingWhatAnEarlierRunWrote) {
    tests::TempFolder folder;
    const auto path = folder.Path() / "events.jsonl";
    {
        RotatingLineFile file(path, 12);
        file.Append("first");   // 6 bytes
        file.Append("second");  // 13 > 12: "first" moves aside
    }
    RotatingLineFile file(path, 12);
    file.Append("third");  // 7 + 6 = 13 > 12: the size from the last run counts
    EXPECT_EQ(Read(path), "third\n");
    EXPECT_EQ(Read(file.RotatedPath()), "second\n");
    // A line longer than the limit still goes out whole, into a file of its own.
    file.Append("a-line-longer-than-twelve");
    EXPECT_EQ(Read(path), "a-line-longer-than-twelve\n");
    EXPECT_EQ(Read(file.RotatedPath()), "third\n");
}

TEST(RotatingLineFile, RefusesLineBreaksAndReportsAnUnwritableFolder) {
    tests::TempFolder folder;
    RotatingLineFile file(folder.Path() / "events.jsonl", 100);
    EXPECT_THROW(file.Append("two\nlines"), std::invalid_argument);
    EXPECT_THROW(file.Append("cr\r"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(file.Path()));

    Files::WriteAtomically(folder.Path() / "plain", "a file, not a folder");
    RotatingLineFile blocked(folder.Path() / "plain" / "events.jsonl", 100);
    EXPECT_ANY_THROW(blocked.Append("x"));
}

}  // namespace
}  // namespace gravetap::engine
