// The barricades in the whole headless game on the authored battlefield: the first wave walks down
// the road into the barricades' volume, wears them down with nobody defending, breaks them; the
// broken window comes and goes, the waves rewind, and the lost wave starts again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "app/drive/StateReport.h"
#include "app/map/BattlefieldMap.h"
#include "engine/config/ConfigError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/BarricadesController.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/BarricadesBrokenWindow.h"
#include "game/zombies/ZombieCollection.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::combat {
namespace {

// Plays the game without a screen and lets its own spawning, walking and physics bring the zombies
// to the barricades, where the controller tests call the trigger by hand. RunUntil is the engine
// of the long scenario: it steps frames until a stage is reached, and each stage starts from the
// state the one before it left. The other two tests are short: one checks the trigger volume of
// the authored map, the other that the map reader refuses a volume without height.
class BarricadesScenarioTest : public ::testing::Test {
protected:
    BarricadesController& Barricades() { return headless.session.Game().GetBarricades(); }
    bool IsBrokenWindowOpen() {
        return headless.session.Game().GetWindowsManager().IsWindowOpened<windows::BarricadesBrokenWindow>();
    }
    /// Frames until `condition` holds; false when `limitSeconds` of game time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        const auto frames = static_cast<int>(limitSeconds / tests::HeadlessGame::FrameSeconds);
        // The condition is tried before each frame, so one that already holds costs no game time.
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            headless.RunFrames(1);
        }
        // Asked once more because the loop can end on its frame limit with the last frame having
        // just met the condition.
        return condition();
    }

    tests::HeadlessGame headless;
};

// The stages depend on their order: first arrival, crowding, the break, the window's closing with
// the rewind and rebuild, then the new start of the wave. ASSERT guards each wait, since the later
// checks mean nothing if a stage was never reached.
TEST_F(BarricadesScenarioTest, TheFirstWaveBreaksTheUndefendedBarricadesAndIsPlayedAgainAfterTheWindow) {
    const waves::ZombieManager& waves = headless.session.Game().GetZombieManager();
    const float fullHealth = Barricades().HPMax();
    ASSERT_TRUE(RunUntil([&] { return Barricades().Count() > 0; }, 90.0)) << "no zombie reached the barricades";
    // Wear begins with the first attacker, so the time to the break is measured from here and not
    // from the start of the wave, which would add the walk down the road.
    const double firstArrival = headless.session.Time().time;
    EXPECT_EQ(waves.WaveNumber, 1);
    EXPECT_FLOAT_EQ(Barricades().HP(), fullHealth);

    ASSERT_TRUE(RunUntil([&] { return Barricades().Count() >= 8; }, 30.0)) << "the wave gathers at them";
    const float crowded = Barricades().HP();
    // Health falls in one-second steps, so the loss over a fixed stretch varies with where it
    // begins. The margin of 10 stays below what eight attackers take at about one a second each
    // over two firings.
    headless.RunFrames(120);
    EXPECT_LT(Barricades().HP(), crowded - 10.0F) << "about one a second for each of them";
    const nlohmann::ordered_json report = app::DescribeState(headless.session)["barricades"];
    EXPECT_EQ(report["maxHealth"], fullHealth);
    // The report's attackers are the ordinary zombies alone; bosses have their own count, which is
    // zero in this wave.
    EXPECT_EQ(report["attackersCount"], Barricades().Zombies().size());
    EXPECT_EQ(report["bossesCount"], 0U);
    EXPECT_LT(report["health"].get<float>(), crowded);

    ASSERT_TRUE(RunUntil([&] { return IsBrokenWindowOpen(); }, 60.0)) << "the barricades never broke";
    const double wornDown = headless.session.Time().time - firstArrival;
    // The authored balance: a first wave of ten standing at the barricades breaks them in about 20 s.
    EXPECT_GT(wornDown, 18.0);
    EXPECT_LT(wornDown, 30.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 0.0F);
    EXPECT_FALSE(Barricades().IsTimerRunning());

    // Nothing is tapped here; running frames is enough for the window to go within the five
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return !IsBrokenWindowOpen(); }, 5.0));
    EXPECT_EQ(waves.WaveNumber, 0) << "rewound before the first boss: the lost wave is played again";
    EXPECT_FLOAT_EQ(Barricades().HP(), fullHealth) << "rebuilt as the window hides";
    EXPECT_EQ(Barricades().Count(), 0);
    // Read in the first frame in which the window is gone: the rewind and the rebuilding are
    // already done, but the wave must still be waiting.
    EXPECT_FALSE(waves.IsWaveStarted()) << "not before the window has gone";

    // Starting the wave moves the number from 0 back to 1, the wave that was lost.
    ASSERT_TRUE(RunUntil([&] { return waves.IsWaveStarted(); }, 2.0));
    EXPECT_EQ(waves.WaveNumber, 1);
    EXPECT_EQ(static_cast<int>(waves.LiveZombies().size()), waves.CurrentZombieCount());
    EXPECT_TRUE(RunUntil([&] { return headless.session.Game().GetZombieCollection().AliveCount() > 0; }, 5.0))
        << "the new wave walks again";
}

// Works on the loaded battlefield without running a frame, so it checks where the volume stands
// and not how zombies behave in it.
TEST_F(BarricadesScenarioTest, TheBarricadesStandOnATriggerAcrossTheRoadInFrontOfTheTarget) {
    const app::Battlefield& battlefield = headless.session.GetBattlefield();
    ASSERT_NE(battlefield.barricades, nullptr);
    // Addresses are compared: the controller must be a component of this very scene object, or the
    // trigger's events would belong to another one.
    EXPECT_EQ(&Barricades().Owner(), battlefield.barricades) << "the game's barricades sit on the map's volume";
    const auto* trigger = battlefield.barricades->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(battlefield.barricades->Layer(), engine::IgnoreRaycastLayer) << "taps pass through it";
    const float targetZ = battlefield.zombieTarget->GetTransform().Position().z;
    // The position is the centre of the box, so half the depth is taken off to find its edge. With
    // a centre at z 2 and a depth of 4 the edge lies at 0, and a target at z 1 is past it.
    const float nearZ = battlefield.barricades->GetTransform().Position().z - trigger->Size().z * 0.5F;
    EXPECT_LT(nearZ, targetZ) << "a zombie standing at the target is inside";
    EXPECT_GT(trigger->Size().x, 5.0F) << "wider than the road";
}

// Only the middle number of the trigger's size is zero, giving a box 7 wide and 4 deep with no
// height.
TEST(BarricadesMapVolume, AFlatVolumeIsRefusedNamingTheField) {
    const std::string map = R"({"look": {"skyColour": "#000000", "groundColour": "#000000", "groundHeight": 0,
        "lightDirection": [0, -1, 0], "ambient": 0.5},
      "camera": {"position": [0, 1, 0], "rotation": [0, 0, 0], "fieldOfView": 60, "nearClipPlane": 0.3,
        "farClipPlane": 100},
      "objects": [],
      "spawnLayouts": [{"factor": 0, "triggerSize": [1, 1, 1], "zombieSpawnPoints": [[0, 0, 9]],
                        "bossSpawnPoints": [[0, 0, 9]]},
                       {"factor": 1, "triggerSize": [1, 1, 1], "zombieSpawnPoints": [[0, 0, 9]],
                        "bossSpawnPoints": [[0, 0, 9]]}],
      "zombieTarget": [0, 0, 1],
      "barricadesTrigger": {"position": [0, 0, 2], "size": [7, 0, 4]}})";
    // The exception is caught by hand because its text is checked as well: the author of a map has
    // to learn which field is at fault. An exception of another type is not caught here and fails
    // the test.
    try {
        static_cast<void>(app::BattlefieldMap::FromText(map, "battlefield.json"));
        ADD_FAILURE() << "a flat volume must be refused";
    } catch (const engine::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("barricadesTrigger.size"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace gravetap::combat
