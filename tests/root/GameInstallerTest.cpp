// The composition root: the runtime before the services, the services in dependency order and
// started in registration order, the saves they load and write, the loading screen and cameras in
// the scene, and a teardown that leaves no object talking to a service already gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/signals/Connection.h"
#include "engine/ui/Image.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/config/GameConfig.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/progression/PuzzleManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameInstaller.h"
#include "game/root/GameRuntime.h"
#include "game/save/DisplaySettings.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CheatManager.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/PoolContainer.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/FakeLoadingScreenView.h"
#include "game/windows/FakeLoadingScreenWindow.h"
#include "game/windows/LanguageSetting.h"
#include "game/world/CameraManager.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"
#include "tests/root/ComposedGame.h"

namespace gravetap::root {
namespace {

using bignum::InfInt;

// Composes the whole game over a temporary save folder and checks how its services are wired, by
// raising signals, running frames and looking at the profile, the pools and the scene. Most tests
// use Compose, which binds and initialises; those that look at binding itself build the installer
// by hand and place the map first. Persistence is checked by destroying one game and composing
// another over the same folder. Teardown is checked both through Dispose, after which the game can
// still be inspected, and through plain destruction.
class GameInstallerTest : public tests::ComposedGame {
protected:
    std::filesystem::path ProfilePath() const { return saves.Path() / "data" / "profile.json"; }
};

TEST_F(GameInstallerTest, NewGameStartsWithTheAuthoredProfileAndWritesNothingUntilSomethingChanges) {
    auto game = Compose();
    InfInt startGold(game->GetGameConfig().startSettings.gold);
    EXPECT_EQ(game->GetProfileManager().Gold(), startGold);

    // With the profile unchanged, an opening window must leave no file behind.
    game->GetSignals().Get<shared::WindowOpenedSignal>().Fire();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(GameInstallerTest, GoldFromHitsReachesTheProfileAndIsSavedWhenAWindowCloses) {
    auto game = Compose();
    // A copy of the starting gold, so the expected sums do not depend on the authored amount.
    InfInt before(game->GetProfileManager().Gold());
    game->GetSignals().Get<shared::ProfileAddGoldSignal>().Fire(InfInt(250));
    EXPECT_EQ(game->GetProfileManager().Gold(), before + InfInt(250));

    // The gold is only in memory until now; closing a window is what brings the file into being.
    game->GetSignals().Get<shared::WindowClosedSignal>().Fire();
    ASSERT_TRUE(std::filesystem::exists(ProfilePath()));

    // The first game goes before the second is composed, so the restarted one gets its gold from
    // the file alone.
    game.reset();
    auto restarted = Compose();
    EXPECT_EQ(restarted->GetProfileManager().Gold(), before + InfInt(250));
}

TEST_F(GameInstallerTest, DisposedServicesNoLongerHearTheirSignals) {
    auto game = Compose(true);
    // A few frames put the game in full swing. The physics timer has to be running here, or
    // finding it stopped after Dispose would prove nothing.
    RunFrames(*game, 3);
    ASSERT_TRUE(game->GetZombieCollection().IsPhysicsForceTimerRunning());
    InfInt before(game->GetProfileManager().Gold());
    const std::size_t liveBefore = game->GetZombieManager().LiveZombies().size();

    game->Dispose();
    // The signals outlive Dispose, so they can still be raised; the services must have let go of
    // them. A live connection would add 5 gold or start another wave.
    game->GetSignals().Get<shared::ProfileAddGoldSignal>().Fire(InfInt(5));
    game->GetSignals().Get<shared::StartNewWaveSignal>().Fire();
    EXPECT_EQ(game->GetProfileManager().Gold(), before);
    EXPECT_EQ(game->GetZombieManager().LiveZombies().size(), liveBefore) << "no new wave";
    EXPECT_FALSE(game->GetZombieCollection().IsPhysicsForceTimerRunning());
    game->Dispose();  // a second teardown is harmless
}

TEST_F(GameInstallerTest, RaisingASignalNobodyHandlesIsHarmless) {
    auto game = Compose();
    // No frame has run yet, so the signals arrive before the late start has begun a wave.
    EXPECT_NO_THROW(game->GetSignals().Get<shared::StartNewWaveSignal>().Fire());
    EXPECT_NO_THROW(game->GetSignals().Get<shared::RewardedAdStartedSignal>().Fire());
}

TEST_F(GameInstallerTest, BrokenConfigurationStopsTheStartNamingTheFile) {
    for (const char* file : {"game.json", "pools.json", "zombies.json"}) {
        // A new copy for each round keeps exactly one file broken at a time, and the shipped
        // configuration is never touched.
        tests::TempFolder config;
        std::filesystem::copy(ConfigFolder(), config.Path(), std::filesystem::copy_options::recursive);
        // The text is well-formed JSON with numbers where the game's startSettings and the pools'
        // zombieObject are objects, so it is the content that is refused and not the syntax.
        engine::Files::WriteAtomically(config.Path() / file, "{ \"startSettings\": 3, \"zombieObject\": 1 }");

        // Built by hand because Compose always uses the shipped configuration, and because the
        // error has to surface while binding.
        root::GameInstaller game(Platform(config.Path()));
        try {
            game.InstallBindings(PlaceMap(game));
            ADD_FAILURE() << "a broken " << file << " must not start the game";
        } catch (const engine::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
}

TEST_F(GameInstallerTest, TheRuntimeStandsBeforeTheServicesAndCarriesTheMap) {
    root::GameInstaller game(Platform());
    // The program places the map in the runtime's scene before anything is bound.
    const world::SceneReferences placed = PlaceMap(game);
    // Initialize is never called here, so everything checked below must already exist after
    // binding alone.
    game.InstallBindings(placed);

    EXPECT_EQ(&game.GetCameraManager().Active(), placed.cameras.front());
    EXPECT_TRUE(game.GetCameraManager().IsMainCameraActive());
    // PlaceMap creates the ground without a collider, so the one found here was added while
    // binding.
    EXPECT_NE(placed.ground->GetComponent<engine::PlaneCollider>(), nullptr)
        << "the ground carries the one plane the walkers stand on";
    EXPECT_NE(game.Runtime().GetScene().FindByName("GameController"), nullptr);
    EXPECT_NE(game.Runtime().GetScene().FindByName("ZombieContainer"), nullptr);

    // Loaded from the same folder the game uses, so the expected pool sizes follow the data when
    // it is tuned.
    const config::ObjectPoolConfig pools = config::ObjectPoolConfig::Load(ConfigFolder());
    // The sum is 1 + 1 + 11 + 1 + 17 = 31. A new effect or projectile kind with its own pool
    // changes this number.
    EXPECT_EQ(game.Pools().Count(), 31U)
        << "steps, records, eleven zombie effects, zombie objects, seventeen projectile kinds";
    EXPECT_EQ(game.GetZombiePool().ControllersTotal(), pools.zombieObject.count);
    EXPECT_EQ(game.GetZombiePool().ControllersActive(), 0);
    EXPECT_EQ(game.GetZombiePool().ModelsTotal(), pools.zombieModelPoolInitialSize);
    EXPECT_EQ(game.GetAnimationObjectPool().Pool().TotalCount(),
              static_cast<std::size_t>(pools.animationObjectPoolInitialSize));

    // The vectors compare addresses in sequence, so a service that is added, dropped or moved in
    // the registration order fails the test until this list is brought in line.
    const std::vector<shared::IInitializable*> expected{
        &game.GetCheatManager(),     &game.GetDisplaySettings(), &game.GetLanguageSetting(), &game.GetTutorialManager(),
        &game.GetZombieCollection(),
        &game.GetAnalyticsManager(), &game.GetTimersManager(),   &game.GetNightManager(),
        &game.GetProfileManager(),   &game.GetPuzzleManager(),   &game.GetZombieManager(),
        &game.GetUpgradeManager(),   &game.GetAdsManager(),      &game.GetRewardedBoosts()};
    EXPECT_EQ(game.Initializables(), expected) << "the game's registration order";
}

TEST_F(GameInstallerTest, TheWaveGeneratorLoadsItsSaveBeforeTheFirstFrame) {
    {
        auto game = Compose();
        RunFrames(*game, 1);
        EXPECT_EQ(game->GetZombieManager().WaveNumber, 1) << "the late start began the first wave";
        // Quit is passed straight to the save manager, which writes the wave file checked below.
        game->GetSaveManager().OnApplicationQuit();
    }
    ASSERT_TRUE(std::filesystem::exists(saves.Path() / "data" / "zombies.json"));
    // No frame is run on the restarted game, so its late start cannot have set the wave number;
    // the value has to come from the save.
    auto restarted = Compose();
    EXPECT_EQ(restarted->GetZombieManager().WaveNumber, 1) << "loaded by Initialize";
}

// Two states are followed separately: the windows manager counts the window as closed at the first
// late start, while the view stays visible until its bar has filled and it has faded out.
TEST_F(GameInstallerTest, TheLoadingScreenIsOpenAtStartAndLeavesAfterTheLateStart) {
    auto game = Compose();
    const ui::WindowsManager& windows = game->GetWindowsManager();
    EXPECT_TRUE(windows.IsWindowOpened<windows::FakeLoadingScreenWindow>());
    EXPECT_TRUE(game->LoadingScreen().IsShowing());
    EXPECT_FLOAT_EQ(game->LoadingScreen().ProgressFill().FillAmount(), 0.0F);

    RunFrames(*game, 1);
    EXPECT_FALSE(windows.IsWindowOpened<windows::FakeLoadingScreenWindow>())
        << "hidden by the first late start";
    EXPECT_TRUE(game->LoadingScreen().IsShowing()) << "its bar runs to full first";

    // The authored durations are read rather than copied, so retiming the screen does not break
    // the test.
    const windows::FakeLoadingScreenWindow::Durations& authored =
        windows::FakeLoadingScreenView::AuthoredDurations;
    const float hideSeconds = authored.progressDuration + authored.delay + authored.fadeDuration;
    // Frames last 1/60 s, and the cast drops any part of a frame; the two extra frames make up for
    // it. A total of 1.51 s, for instance, gives 90.6, cut to 90, and so 92 frames.
    RunFrames(*game, static_cast<int>(hideSeconds * 60.0F) + 2);
    EXPECT_FLOAT_EQ(game->LoadingScreen().ProgressFill().FillAmount(), 1.0F);
    EXPECT_FALSE(game->LoadingScreen().IsShowing());
    EXPECT_EQ(windows.GetOpenedWindowsCount(), 0U);
}

/// Talks to a service as long as it lives, as the game's scene objects do.
class GoldListener final : public engine::Component {
public:
    // Keeps only a reference, so the signals must outlive the component, which is the very order
    // the test below relies on.
    explicit GoldListener(shared::Signals& signals) : _signals(signals) {}
    void OnEnable() override {
        _connection = _signals.Get<shared::ProfileGoldChangedSignal>().Connect<&GoldListener::OnGold>(*this);
    }
    // Assigning an empty connection gives up the one made in OnEnable, so a disabled listener
    // holds none.
    void OnDisable() override { _connection = {}; }
    // Raises a signal from within its own destruction, so the signals and whatever handles added
    // gold must still exist when the scene is torn down.
    void OnDestroy() override { _signals.Get<shared::ProfileAddGoldSignal>().Fire(InfInt(1)); }

private:
    // Empty on purpose: it only gives the connection a member function to call.
    void OnGold() {}
    shared::Signals& _signals;
    engine::Connection _connection;
};

TEST_F(GameInstallerTest, SceneObjectsLeaveWhileTheServicesTheyUseStillStand) {
    auto game = Compose(true);
    game->Runtime().GetScene().CreateObject("Listener").AddComponent<GoldListener>(game->GetSignals());
    // Half a second of frames is enough for the spawn point to put zombies on the road, so real
    // scene objects are torn down along with the listener.
    RunFrames(*game, 30);
    ASSERT_GT(game->GetZombieCollection().Count(), 0) << "zombie objects on the road go too";
    // Destroys the game without calling Dispose first, so the order is left to the installer's own
    // destruction.
    EXPECT_NO_THROW(game.reset()) << "the sanitizer builds catch a service gone before the scene";
}

}  // namespace
}  // namespace gravetap::root
