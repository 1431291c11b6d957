// The start-up order of savable scene objects and what the bare base writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "game/save/SavableMonoBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/save/SaveTestTypes.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

using Calls = std::vector<std::string>;

// A scene object that keeps nothing: every hook is the base's.
class StatelessSceneObject final : public SavableMonoBehaviour {
public:
    // The last argument turns manual start off, so Start itself goes through the base's hooks and
    // loading.
    explicit StatelessSceneObject(const engine::PersistentStorage& storage)
        : SavableMonoBehaviour(storage, "stateless.json", false) {}
};

class SavableMonoBehaviourTest : public ::testing::Test {
protected:
    /// A file from an earlier run holding count 9.
    void SaveEarlierRun(const std::string& fileName) {
        // This object is created but not started, so it reads no existing file and only leaves one
        // behind.
        tests::TestSceneObject earlier(storage, fileName);
        earlier.Awake();
        earlier.state.count = 9;
        // Passing true writes at once, so the file is on disk when the helper returns.
        earlier.SetDirty(true);
    }

    // The folder must be declared before the storage, which is built from its path.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
};

TEST_F(SavableMonoBehaviourTest, CreationFixesThePathFromTheAuthoredNameAndClearsTheFlag) {
    tests::TestSceneObject savable(storage, "barricades.json");
    // Marks the object as changed before Awake, so the later check shows that Awake resets the
    // flag.
    savable.SetDirty(false);

    savable.Awake();

    EXPECT_EQ(savable.SaveFilePath().string(), (folder.Path() / "data" / "barricades.json").string());
    EXPECT_FALSE(savable.IsDirty());
    EXPECT_EQ(savable.calls, Calls{"OnAwake"});
}

TEST_F(SavableMonoBehaviourTest, StartLoadsBetweenTheTwoStartHooks) {
    SaveEarlierRun("sound.json");
    tests::TestSceneObject savable(storage, "sound.json");
    savable.Awake();

    savable.Start();

    EXPECT_EQ(savable.calls, (Calls{"OnAwake", "OnStart", "OnDeserialize", "OnLateStart"}));
    // 9 comes from the earlier run's file; a fresh state would still hold 5.
    EXPECT_EQ(savable.state.count, 9);
}

TEST_F(SavableMonoBehaviourTest, StartWithoutAFileRunsTheHooksOnly) {
    tests::TestSceneObject savable(storage, "sound.json");
    savable.Awake();

    savable.Start();

    EXPECT_EQ(savable.calls, (Calls{"OnAwake", "OnStart", "OnLateStart"}));
}

TEST_F(SavableMonoBehaviourTest, ManualStartLeavesTheLoadingToTheOwner) {
    SaveEarlierRun("characters.json");
    // The last argument is manualStart.
    tests::TestSceneObject savable(storage, "characters.json", true);
    savable.Awake();

    savable.Start();
    // With manual start set, Start calls no hooks at all, not even OnStart, and count keeps its
    // default of 5.
    EXPECT_EQ(savable.calls, Calls{"OnAwake"});
    EXPECT_EQ(savable.state.count, 5);

    savable.ManualStart();
    EXPECT_EQ(savable.state.count, 9);
}

TEST_F(SavableMonoBehaviourTest, TheBareBaseHasNothingToWrite) {
    tests::LogCapture log;
    StatelessSceneObject savable(storage);
    savable.Awake();
    savable.Start();

    // Both routes to a write are tried: mark then dump, and the immediate save. Having nothing to
    // write must neither create a file nor be logged as an error.
    savable.SetDirty(false);
    savable.TryDump();
    savable.SetDirty(true);

    EXPECT_FALSE(std::filesystem::exists(savable.SaveFilePath()));
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace gravetap::save
