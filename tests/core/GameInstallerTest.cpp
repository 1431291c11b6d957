/*
 * Composes the whole game over a temporary save folder and checks it from outside, through its
 * signals, its profile manager and the profile file on disk. Each test builds the game with the
 * fixture, fires signals and then reads the profile back. The platform pieces belong to the
 * fixture, so a second game composed in one test finds the saves of the first.
 */
#include "game/core/GameInstaller.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "tests/support/TempFolder.h"

namespace gravetap::core {
namespace {

using bignum::InfInt;

class GameInstallerTest : public ::testing::Test {
protected:
    std::filesystem::path ProfilePath() const { return saves.Path() / "data" / "profile.json"; }

    // Bindings must be installed before Initialize. Calling this again after dropping the first
    // game stands for a restart.
    std::unique_ptr<GameInstaller> Compose(std::filesystem::path configFolder = ConfigFolder()) {
        auto game = std::make_unique<GameInstaller>(GamePlatform{storage, clock, random, std::move(configFolder)});
        game->InstallBindings();
        game->Initialize();
        return game;
    }

    static std::filesystem::path ConfigFolder() { return std::filesystem::path(GRAVETAP_DATA_DIR) / "config"; }

    // Declared before the storage, whose initializer reads its path: members are built in
    // declaration order.
    tests::TempFolder saves;
    engine::PersistentStorage storage{saves.Path()};
    engine::ManualClock clock;
    engine::Random random{7};
};

TEST_F(GameInstallerTest, NewGameStartsWithTheAuthoredProfileAndWritesNothingUntilSomethingChanges) {
    auto game = Compose();
    // Read from the loaded configuration, so rebalancing the start gold does not break the test.
    InfInt startGold(game->GetGameConfig().startSettings.gold);
    EXPECT_EQ(game->GetProfileManager().Gold(), startGold);

    game->GetSignals().Get<WindowOpenedSignal>().Fire();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(GameInstallerTest, GoldFromHitsReachesTheProfileAndIsSavedWhenAWindowCloses) {
    auto game = Compose();
    InfInt before(game->GetProfileManager().Gold());
    game->GetSignals().Get<ProfileAddGoldSignal>().Fire(InfInt(250));
    EXPECT_EQ(game->GetProfileManager().Gold(), before + InfInt(250));

    game->GetSignals().Get<WindowClosedSignal>().Fire();
    ASSERT_TRUE(std::filesystem::exists(ProfilePath()));

    // The first game is gone before the second is composed, so the gold cannot come from its live
    // profile.
    game.reset();
    auto restarted = Compose();
    EXPECT_EQ(restarted->GetProfileManager().Gold(), before + InfInt(250));
}

TEST_F(GameInstallerTest, DisposedServicesNoLongerHearTheirSignals) {
    auto game = Compose();
    InfInt before(game->GetProfileManager().Gold());
    game->Dispose();
    game->GetSignals().Get<ProfileAddGoldSignal>().Fire(InfInt(5));
    EXPECT_EQ(game->GetProfileManager().Gold(), before);
    game->Dispose();  // a second teardown is harmless
}

TEST_F(GameInstallerTest, RaisingASignalNobodyHandlesIsHarmless) {
    auto game = Compose();
    EXPECT_NO_THROW(game->GetSignals().Get<StartNewWaveSignal>().Fire());
    EXPECT_NO_THROW(game->GetSignals().Get<RewardedAdStartedSignal>().Fire());
}

TEST_F(GameInstallerTest, BrokenConfigurationStopsTheStartNamingTheFile) {
    tests::TempFolder config;
    std::filesystem::copy(ConfigFolder(), config.Path(), std::filesystem::copy_options::recursive);
    // Well-formed JSON of the wrong shape: startSettings is a number where an object holding the
    // gold is expected. The other copied files stay intact.
    engine::Files::WriteAtomically(config.Path() / "game.json", "{ \"startSettings\": 3 }");

    // Built without Compose because the error must already come from InstallBindings, before
    // Initialize.
    GameInstaller game(GamePlatform{storage, clock, random, config.Path()});
    try {
        game.InstallBindings();
        FAIL() << "a broken game.json must not start the game";
    } catch (const engine::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("game.json"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace gravetap::core
