// Putting one save in place of another: the known files are replaced and the known ones absent
// from the new save go, anything else in the folder stays; a staged save left by a crash is
// finished at the next start; links are never followed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "game/save/SaveFileSet.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

// Exercises the swap of one save for another in a temporary folder. The fixture starts with two
// known files, a third known name with no file, and one file that does not belong to the save.
// Replace stages the new save and puts it in place, but leaves the staging folder standing.
// FinishStaged then applies the staged files once more, removes that folder and tells whether
// there was anything to finish. Refused input must leave both the saves and the staging folder as
// they were.
class SaveFileSetTest : public ::testing::Test {
protected:
    SaveFileSetTest() {
        std::filesystem::create_directories(Saves());
        Write("profile.json", R"({"gold":1})");
        Write("timers.json", R"({"timers":[]})");
        Write("analytics-events.jsonl", "{}\n");
    }

    [[nodiscard]] std::filesystem::path Saves() const { return folder.Path() / "data"; }
    [[nodiscard]] std::filesystem::path Staging() const { return folder.Path() / "restore-pending"; }
    void Write(const std::string& name, const std::string& text) const {
        engine::Files::WriteAtomically(Saves() / name, text);
    }
    [[nodiscard]] std::string Read(const std::string& name) const {
        return engine::Files::ReadAll(Saves() / name).value_or("<none>");
    }

    tests::TempFolder folder;
    SaveFileSet saves{Saves(), Staging(), {"profile.json", "timers.json", "zombies.json"}};
};

TEST_F(SaveFileSetTest, ReplaceWritesTheNewSaveAndRemovesTheKnownFilesItLacks) {
    // Covers the three outcomes for a known name at once: profile.json is overwritten,
    // zombies.json is created, and timers.json, absent from the new save, is removed.
    saves.Replace({{"profile.json", R"({"gold":2})"}, {"zombies.json", R"({"waveNumber":9})"}});

    EXPECT_EQ(Read("profile.json"), R"({"gold":2})");
    EXPECT_EQ(Read("zombies.json"), R"({"waveNumber":9})");
    EXPECT_EQ(Read("timers.json"), "<none>") << "the new save had no timers";
    EXPECT_EQ(Read("analytics-events.jsonl"), "{}\n") << "not a file of the save: left alone";
    EXPECT_TRUE(std::filesystem::is_directory(Staging())) << "kept, to be put back over late writes";

    Write("profile.json", R"({"gold":3})");  // a write that came after the replacement
    // The staged gold of 2 replaces the late 3, so an object still holding the old state cannot
    // undo the replacement with a last write.
    EXPECT_TRUE(saves.FinishStaged(true));
    EXPECT_EQ(Read("profile.json"), R"({"gold":2})");
    EXPECT_FALSE(std::filesystem::exists(Staging()));
    EXPECT_FALSE(saves.FinishStaged(true)) << "nothing staged any more";
}

TEST_F(SaveFileSetTest, ANameThatIsNoSaveFileOrAnEmptySaveIsRefusedBeforeAnythingChanges) {
    // One name climbs out of the folder, one is not a known save file, and one reaches into a
    // subfolder.
    for (const char* name : {"../escape.json", "notes.txt", "data/profile.json"}) {
        SCOPED_TRACE(name);
        // A valid zombies.json goes along with the bad name. It must not appear either, so the
        // names are checked before the first file is written.
        EXPECT_THROW(saves.Replace({{"zombies.json", "{}"}, {name, "{}"}}), std::invalid_argument);
        EXPECT_EQ(Read("profile.json"), R"({"gold":1})");
        EXPECT_EQ(Read("zombies.json"), "<none>");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape.json"));
    }
    // By the rule that known files missing from the new save are removed, an empty one would clear
    // the whole folder.
    EXPECT_THROW(saves.Replace({}), std::invalid_argument) << "an empty save would delete every file";
    EXPECT_EQ(Read("profile.json"), R"({"gold":1})");
    EXPECT_FALSE(std::filesystem::exists(Staging()));
}

TEST_F(SaveFileSetTest, AStagedSaveLeftByACrashIsFinishedAtTheNextStart) {
    // Fills the staging folder without calling Replace, as if the game had stopped before the swap
    // was complete.
    SaveFileSet::WriteFolder(Staging(), {{"profile.json", R"({"gold":7})"}});
    // The crash came after the profile was put in place, before the timers went.
    EXPECT_TRUE(saves.FinishStaged(true));
    EXPECT_EQ(Read("profile.json"), R"({"gold":7})");
    // The staged save has no timers, so finishing it must also carry out the removals and not just
    // the writes.
    EXPECT_EQ(Read("timers.json"), "<none>");
    EXPECT_FALSE(std::filesystem::exists(Staging()));
}

TEST_F(SaveFileSetTest, ReadingTakesPlainFilesOfKnownNamesOnly) {
    // A second folder outside the saves, so that a followed link would show up as a read or change
    // there.
    const tests::TempFolder outside;
    engine::Files::WriteAtomically(outside.Path() / "secret", R"({"x":1})");
    std::filesystem::create_symlink(outside.Path() / "secret", Saves() / "zombies.json");

    // zombies.json is a known name but a link here, so its content must not enter the save.
    EXPECT_EQ(saves.Read(), (SaveFileSet::Files{{"profile.json", R"({"gold":1})"}, {"timers.json", R"({"timers":[]})"}}));
    // The new save has no zombies.json, so that name is cleared; this may affect the link but not
    // the file it points to.
    saves.Replace({{"profile.json", "{}"}});
    EXPECT_EQ(engine::Files::ReadAll(outside.Path() / "secret"), R"({"x":1})") << "a link is never written through";
}

TEST_F(SaveFileSetTest, WriteFolderLeavesNothingWhenItFails) {
    const std::filesystem::path target = folder.Path() / "copy";
    // The first name is good and the second is not, so a partly written folder would be possible
    // if failures were not cleaned up.
    EXPECT_THROW(SaveFileSet::WriteFolder(target, {{"a.json", "{}"}, {"../b.json", "{}"}}), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(target));
    // copy.tmp would be the unfinished form of the folder, and b.json beside it is where
    // "../b.json" would have landed.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "copy.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b.json"));
}

}  // namespace
}  // namespace gravetap::save
