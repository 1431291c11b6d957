// When the save manager writes: only dirty savables, in list order, at the safe moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/loop/GameTime.h"
#include "game/save/SaveManager.h"
#include "game/shared/Signals.h"
#include "tests/save/SaveTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

using Writes = std::vector<std::string>;

// Members are built in declaration order and destroyed in reverse, so the folder, the storage, the
// signals and the write log exist before the savables that take them, and the manager, which is
// given those savables by pointer, comes last and goes first.
class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() { barricades.Awake(); }

    // std::filesystem::is_empty throws for a path that does not exist, so this can only be asked
    // once the "data" folder is there.
    [[nodiscard]] bool NothingSaved() const { return std::filesystem::is_empty(folder.Path() / "data"); }

    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    // Shared by the four savables: each adds its file name when it serializes itself, so the order
    // of the entries is the order in which the manager reached them.
    Writes writes;
    tests::TestService profile{storage, "profile.json", &writes};
    tests::TestService zombies{storage, "zombies.json", &writes};
    tests::TestService timers{storage, "timers.json", &writes};
    tests::TestSceneObject barricades{storage, "barricades.json", false, &writes};
    // The order of this list is what the tests expect to read back from `writes`: profile,
    // zombies, timers, barricades.
    SaveManager saveManager{*signals, {&profile, &zombies, &timers, &barricades}};
};

TEST_F(SaveManagerTest, SaveWritesOnlyTheDirtyOnesInListOrder) {
    // Changed in the reverse of the list order, so a manager that wrote in the order of the
    // changes would give barricades, timers, profile and fail.
    barricades.Change(4);
    timers.Change(3);
    profile.Change(1);

    saveManager.Save();

    EXPECT_EQ(writes, (Writes{"profile.json", "timers.json", "barricades.json"}));
    EXPECT_FALSE(std::filesystem::exists(zombies.SaveFilePath()));

    saveManager.Save();
    EXPECT_EQ(writes.size(), 3U) << "nothing changed since";
}

TEST_F(SaveManagerTest, WindowsOpeningAndClosingSaveWhileEnabled) {
    saveManager.OnEnable();
    // Nothing has changed yet, so both signals must pass without a write although the manager is
    // enabled.
    signals->Get<shared::WindowOpenedSignal>().Fire();
    signals->Get<shared::WindowClosedSignal>().Fire();
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(NothingSaved());

    // One change before each signal: the opening has to write the profile and the closing the
    // zombies, which shows that each of the two signals saves.
    profile.Change(1);
    signals->Get<shared::WindowOpenedSignal>().Fire();
    zombies.Change(2);
    signals->Get<shared::WindowClosedSignal>().Fire();
    EXPECT_EQ(writes, (Writes{"profile.json", "zombies.json"}));

    saveManager.OnDisable();
    // The timers stay dirty here, so the count of 2 holds only because the disabled manager no
    // longer answers the signals.
    timers.Change(3);
    signals->Get<shared::WindowOpenedSignal>().Fire();
    signals->Get<shared::WindowClosedSignal>().Fire();
    EXPECT_EQ(writes.size(), 2U);
}

TEST_F(SaveManagerTest, ApplicationPauseAndQuit) {
    struct Case {
        const char* description;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*event)(SaveManager&);
        bool saves;
    };
    const Case cases[] = {
        {"paused", [](SaveManager& manager) { manager.OnApplicationPause(true); }, true},
        {"resumed", [](SaveManager& manager) { manager.OnApplicationPause(false); }, false},
        {"quit", [](SaveManager& manager) { manager.OnApplicationQuit(); }, true},
    };
    for (const Case& event : cases) {
        SCOPED_TRACE(event.description);
        writes.clear();
        // Both are made dirty in every case, so "resumed" writes nothing because of the event and
        // not for want of changes.
        zombies.Change(7);
        barricades.Change(8);

        event.event(saveManager);

        EXPECT_EQ(writes, event.saves ? (Writes{"zombies.json", "barricades.json"}) : Writes{});
        saveManager.Save();  // leaves nothing dirty for the next case
    }
}

TEST_F(SaveManagerTest, AFileThatCannotBeWrittenDoesNotStopTheOthers) {
    tests::LogCapture log;
    // A folder standing where the file should go makes the write fail. The zombies come second in
    // the list, so the profile is tried before the failure and the timers after it.
    std::filesystem::create_directories(zombies.SaveFilePath());
    profile.Change(1);
    zombies.Change(2);
    timers.Change(3);

    saveManager.Save();

    EXPECT_TRUE(std::filesystem::is_regular_file(profile.SaveFilePath()));
    EXPECT_TRUE(std::filesystem::is_regular_file(timers.SaveFilePath()));
    EXPECT_NE(log.Text().find("zombies.json"), std::string::npos) << log.Text();
}

TEST_F(SaveManagerTest, ADamagedFileOnRestartLeavesOnlyItsOwnerAtDefaults) {
    profile.Change(1);
    zombies.Change(2);
    timers.Change(3);
    saveManager.Save();
    // The text breaks off inside "amount", after a complete "count" of 30. The owner must still
    // end at its default count of 5, so no part of a damaged file may be applied.
    engine::Files::WriteAtomically(timers.SaveFilePath(), R"({"count": 30, "amount": {"val)");

    tests::LogCapture log;
    // New objects over the same storage and file names stand in for a restart. They get no write
    // log, since only reading matters from here on.
    tests::TestService restartedProfile(storage, "profile.json");
    tests::TestService restartedZombies(storage, "zombies.json");
    tests::TestService restartedTimers(storage, "timers.json");
    // The damaged file is read in the middle, so the zombies prove that reading goes on after it.
    for (tests::TestService* savable : {&restartedProfile, &restartedTimers, &restartedZombies}) {
        savable->Deserialize();
    }

    EXPECT_EQ(restartedProfile.state.count, 1);
    EXPECT_EQ(restartedTimers.state.count, 5);
    EXPECT_EQ(restartedZombies.state.count, 2);
    EXPECT_NE(log.Text().find("timers.json"), std::string::npos) << log.Text();
}

// Autosave counts the frames' real length, and only while the game is played: not while paused,
// not once the saves are handed over (disabled).
TEST(SaveManagerAutosave, WritesWhatChangedEveryPeriodOfPlay) {
    tests::TempFolder folder;
    const engine::PersistentStorage storage{folder.Path()};
    const std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    Writes writes;
    tests::TestService profile{storage, "profile.json", &writes};
    SaveManager saveManager{*signals, {&profile}, 30.0};
    engine::GameTime frame;
    frame.unscaledDeltaTime = 1.0F / 60.0F;
    frame.deltaTime = 0.0F;  // a frozen time scale does not stop the real time of play
    const auto play = [&](double seconds) {
        // Adding 0.5 rounds to the nearest frame: 29.9 s gives 1794 frames and 0.1 s gives 6,
        // together the 1800 frames of a 30 s period.
        for (int index = 0; index < static_cast<int>(seconds * 60.0 + 0.5); ++index) {
            saveManager.FrameStep(frame);
        }
    };
    saveManager.OnEnable();

    profile.Change(1);
    play(29.9);
    EXPECT_TRUE(writes.empty()) << "before the period";
    play(0.1);
    EXPECT_EQ(writes, Writes{"profile.json"});

    play(30.0);
    EXPECT_EQ(writes.size(), 1U) << "nothing dirty, nothing written";
    EXPECT_FALSE(profile.IsDirty());

    profile.Change(2);
    saveManager.OnApplicationPause(true);  // the pause itself saves
    // Changed after the pause has saved, so this one stays dirty through 60 s of paused frames,
    // two whole periods, and is written only in the play that follows.
    profile.Change(3);
    play(60.0);
    EXPECT_EQ(writes.size(), 2U) << "paused time is not play";
    saveManager.OnApplicationPause(false);
    play(30.0);
    EXPECT_EQ(writes.size(), 3U);

    profile.Change(4);
    // Disabling does not write the pending change either: the count stays at 3 with the profile
    // still dirty.
    saveManager.OnDisable();
    play(60.0);
    EXPECT_EQ(writes.size(), 3U) << "a disabled manager writes nothing by itself";
}

}  // namespace
}  // namespace gravetap::save
