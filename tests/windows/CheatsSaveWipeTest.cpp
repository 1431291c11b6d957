// The progress reset's wipe on its own: a saves folder that is itself a link is refused whole.
#include "game/windows/CheatsSaveWipe.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::windows {
namespace {

// Runs DeleteSaves on temporary folders and checks the count it returns, the files left on disk
// and the error logged for a refused folder.
TEST(CheatsSaveWipe, ASavesFolderThatIsALinkOrMissingIsRefusedAndNothingGoes) {
    tests::TempFolder elsewhere;
    engine::Files::WriteAtomically(elsewhere.Path() / "profile.json", "{}");
    tests::TempFolder folder;
    // The link stands where the saves folder would be. The profile.json behind it can be reached
    // through it, so a wipe that followed the link would delete that file.
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder.Path() / "data");
    const tests::LogCapture log(spdlog::level::err);
    EXPECT_EQ(CheatsSaveWipe::DeleteSaves(folder.Path() / "data"), 0);
    EXPECT_EQ(CheatsSaveWipe::DeleteSaves(folder.Path() / "missing"), 0);
    EXPECT_TRUE(std::filesystem::exists(elsewhere.Path() / "profile.json"));
    EXPECT_NE(log.Text().find("not a folder of its own"), std::string::npos);
}

TEST(CheatsSaveWipe, CountsTheFilesItDeleted) {
    tests::TempFolder folder;
    for (const char* name : {"profile.json", "timers.json", "cheatSettings"}) {
        engine::Files::WriteAtomically(folder.Path() / name, "{}");
    }
    // Two of the three: cheatSettings is neither deleted nor counted. The second call finds
    // nothing more to delete and returns 0.
    EXPECT_EQ(CheatsSaveWipe::DeleteSaves(folder.Path()), 2);
    EXPECT_EQ(CheatsSaveWipe::DeleteSaves(folder.Path()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "cheatSettings"));
}

}  // namespace
}  // namespace gravetap::windows
