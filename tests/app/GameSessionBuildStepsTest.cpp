// The game built a step at a time (as the browser's loading does it, a step a frame) is the game the
// constructor builds; a build that fails half way leaves the player's saves as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/audio/ClipLibrary.h"
#include "app/session/GameSession.h"
#include "engine/config/ConfigError.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Builds the same game by both routes, through the constructor and through a list of work steps,
// and compares the results or the files left on disk. The save folder, clock, random source and
// audio belong to the fixture and outlast the sessions made in a test, which borrow them. The
// audio is built from the clock, so the clock has to stay declared before it.
class GameSessionBuildSteps : public ::testing::Test {
protected:
    SessionOptions Options() const { return tests::DefaultSessionOptions(saves.Path()); }

    /// Every save file's text by name.
    std::map<std::string, std::string> Saves() const {
        // Keyed by relative path and read in binary, so comparing two maps reveals an added,
        // removed or altered file down to the byte.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves.Path())) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                files[std::filesystem::relative(entry.path(), saves.Path()).string()] = text.str();
            }
        }
        return files;
    }

    tests::TempFolder saves;
    tests::TempFolder noSounds;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio{clock};
};

TEST_F(GameSessionBuildSteps, BuildTheConstructorsGameAStepAtATime) {
    // Loaded separately, only to learn how many clips there are and what they are called.
    const ClipLibrary clips = ClipLibrary::Load(Options().soundsDir);
    std::unique_ptr<GameSession> built;
    engine::WorkSteps steps = GameSession::BuildSteps(Options(), clock, random, audio, built);
    int stepsRun = 0;
    // RunNext returns false once no step is left. The build is already finished straight after the
    // last step, hence the check before expecting an empty pointer.
    while (steps.RunNext()) {
        ++stepsRun;
        if (!steps.IsFinished()) {
            ASSERT_EQ(built, nullptr) << "handed over only by the last step, not after step " << stepsRun;
        }
    }
    ASSERT_NE(built, nullptr);
    EXPECT_GT(stepsRun, static_cast<int>(clips.Entries().size())) << "a step for each clip at least";
    for (const ClipLibrary::Entry& clip : clips.Entries()) {
        EXPECT_TRUE(audio.HasClip(clip.name)) << clip.name;
    }

    // The second game gets its own folder and audio because the first is still alive, and a new
    // generator with the same seed because the first build may have drawn from the shared one.
    tests::TempFolder otherSaves;
    SilentAudio otherAudio{clock};
    engine::Random otherRandom{7};
    const GameSession constructed(tests::DefaultSessionOptions(otherSaves.Path()), clock, otherRandom, otherAudio);
    EXPECT_EQ(built->GetScene().ObjectCount(), constructed.GetScene().ObjectCount());
    EXPECT_EQ(built->ScreenWidth(), constructed.ScreenWidth());
    EXPECT_EQ(built->IsTallScreen(), constructed.IsTallScreen());
    EXPECT_TRUE(built->Loading().IsShowing());
    EXPECT_NE(built->GetBattlefield().camera, nullptr);
}

/// A sound folder without clips fails the build after the game's runtime and its map exist.
TEST_F(GameSessionBuildSteps, AFailedBuildLeavesTheSavesAsTheyWere) {
    {
        // The inner scope ends this session before the files are read, so whatever it writes while
        // closing is part of the snapshot.
        GameSession earlier(Options(), clock, random, audio);
        earlier.Game().GetProfileManager().AddResource(shared::ResourceType::Gasoline, 5);
    }
    const std::map<std::string, std::string> before = Saves();
    ASSERT_FALSE(before.empty());
    // Only the sound folder differs; the saves are the ones just written, so they are truly at
    // risk.
    SessionOptions broken = Options();
    broken.soundsDir = noSounds.Path();

    EXPECT_THROW(GameSession(broken, clock, random, audio), engine::ConfigError);
    EXPECT_EQ(Saves(), before) << "built at once";

    std::unique_ptr<GameSession> built;
    {
        // The steps are destroyed at the end of this scope, so the comparison below also covers
        // the teardown of a half-built game.
        engine::WorkSteps steps = GameSession::BuildSteps(broken, clock, random, audio, built);
        EXPECT_THROW(
            while (steps.RunNext()) {},
            engine::ConfigError);
    }
    EXPECT_EQ(built, nullptr);
    EXPECT_EQ(Saves(), before) << "built in steps";
}

}  // namespace
}  // namespace gravetap::app
