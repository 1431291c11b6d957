// The barricades in the composed game: who counts as standing at them, the one-second wear and
// regrowth within 0..max, the break that opens the broken window once, the night and time-travel
// stops, the save, and the HUD told of every change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/files/Files.h"
#include "engine/random/Random.h"
#include "engine/scheduling/Scheduler.h"
#include "game/combat/IBarricadesHud.h"
#include "game/root/GameRuntime.h"
#include "game/shared/Signals.h"
#include "game/windows/BarricadesBrokenWindow.h"
#include "game/windows/BarricadesBrokenWindowOpener.h"
#include "tests/combat/BarricadesGame.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

using zombies::ZombieController;

// Drives the composed game frame by frame and reads the barricades back through their own
// accessors, the saved JSON file and the broken-window state. A test writes any save first, calls
// Start, walks zombies in with Enter, and then lets RunSeconds carry the scheduler to the next
// firing. The expected healths follow from the fixture's default values: a maximum of 100, 5
// regrown a second, 2 lost to each zombie and 10 to each boss. The last test builds a second
// controller with smaller values and a recording HUD instead.
class BarricadesControllerTest : public tests::BarricadesGame {
protected:
    std::filesystem::path SavePath() const { return saves.Path() / "data" / "barricades.json"; }
    void WriteSave(const char* text) const {
        std::filesystem::create_directories(SavePath().parent_path());
        engine::Files::WriteAtomically(SavePath(), text);
    }
    bool IsBrokenWindowOpen() const { return game->GetWindowsManager().IsWindowOpened<windows::BarricadesBrokenWindow>(); }
};

// Three zombies and a boss cost 3 x 2 + 10 = 16 at each firing, so health runs 100, 84, 68, 52,
// 36, 20, 4. The seventh firing would give -12; it is held at 0 and counts as the break.
TEST_F(BarricadesControllerTest, ThreeZombiesAndABossTakeSixteenASecondAndHealthTenBreaksOnceAtTheNextFiring) {
    Start();
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F);
    EXPECT_FLOAT_EQ(Barricades().HPMax(), 100.0F);
    ZombieController& boss = Spawn(true);
    for (int index = 0; index < 3; ++index) {
        Enter(Spawn());
    }
    Enter(boss);
    ASSERT_EQ(Barricades().Count(), 4);
    EXPECT_EQ(Barricades().Bosses().size(), 1U);

    // 0.9 s is 54 frames and the next 0.2 s adds 12, so the checks fall on either side of frame
    // 60, where the first firing is due. Every later check keeps that distance of six frames from
    // a firing.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F) << "the first firing is one second after the start";
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Barricades().HP(), 84.0F);
    RunSeconds(5.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 4.0F) << "84 - 5 x 16";
    EXPECT_FALSE(IsBrokenWindowOpen());

    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 0.0F) << "never below zero";
    EXPECT_TRUE(IsBrokenWindowOpen());
    EXPECT_FALSE(Barricades().IsTimerRunning()) << "the timer is released at the break";
    EXPECT_TRUE(Barricades().IsDirty());
}

// Regrowth needs an empty list of attackers: one zombie takes 2 at the first firing, and once it
// has left the second firing adds 5 up to the cap.
TEST_F(BarricadesControllerTest, WithNobodyAtThemTheyRegrowUpToTheirMaximumOnly) {
    Start();
    RunSeconds(0.1);  // the save is loaded at the first start step
    ZombieController& zombie = Spawn();
    Enter(zombie);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F);
    Leave(zombie);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F) << "98 + 5 is capped at 100, not 103";
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F);
}

// Membership follows the trigger events and the zombie's life together. Count covers ordinary
// zombies and bosses, while Zombies lists the ordinary ones alone.
TEST_F(BarricadesControllerTest, OnlyLivingZombiesCountOnceEachAndLeaveByExitDeathOrAnyReset) {
    Start();
    ZombieController& first = Spawn();
    ZombieController& second = Spawn();
    ZombieController& boss = Spawn(true);
    Enter(first);
    Enter(first);
    Enter(boss);
    EXPECT_EQ(Barricades().Count(), 2) << "entering twice counts once";
    EXPECT_EQ(Barricades().DebugCount(), 2);
    EXPECT_TRUE(Barricades().Zombies().size() == 1U && Barricades().Zombies()[0] == &first);

    // Killed before it enters, so this tries the check made on entry; the first zombie is killed
    // after entering and tries the removal on death, with no exit event sent.
    Kill(second);
    Enter(second);
    EXPECT_EQ(Barricades().Count(), 2) << "a dead zombie's body does not count";
    Kill(first);
    EXPECT_TRUE(Barricades().Zombies().empty()) << "a zombie that dies at the barricades stops counting at once";
    Leave(boss);
    EXPECT_EQ(Barricades().Count(), 0);
    EXPECT_EQ(Barricades().DebugCount(), 0);

    ZombieController& third = Spawn();
    Enter(third);
    Barricades().OnTimeTravel();
    EXPECT_EQ(Barricades().Count(), 0);
    // The same living zombie can be counted again after a time travel, because that call empties
    // the list without touching the zombie itself.
    Enter(third);
    Barricades().Reset();
    EXPECT_EQ(Barricades().Count(), 0);
}

// GetZombie picks at random among the zombies that are both in the given area and at the
// barricades, leaving bosses out, and returns null when none is left.
TEST_F(BarricadesControllerTest, DefendersAreOfferedOnlyOrdinaryZombiesAtTheBarricadesInTheirArea) {
    Start();
    ZombieController& atBarricades = Spawn();
    ZombieController& alsoAtBarricades = Spawn();
    ZombieController& elsewhere = Spawn();
    ZombieController& boss = Spawn(true);
    Enter(atBarricades);
    Enter(alsoAtBarricades);
    Enter(boss);

    // Only the last entry qualifies: the first never entered and the second is a boss. The other
    // zombie at the barricades is missing from the area, so it must not be returned either.
    const std::vector<ZombieController*> area{&elsewhere, &boss, &alsoAtBarricades};
    // The choice is random, so a single draw could hit the right zombie by luck; twenty make a
    // wrong candidate show.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Barricades().GetZombie(area), &alsoAtBarricades);
    }
    EXPECT_EQ(Barricades().GetZombie(std::vector<ZombieController*>{&elsewhere, &boss}), nullptr);
    std::vector<int> seen(2, 0);
    const std::vector<ZombieController*> both{&atBarricades, &alsoAtBarricades};
    // An even choice gives about 100 draws to each of the two, with a spread of about 7, so the
    // bound of 50 catches a fixed or heavily skewed choice without failing by chance.
    for (int draw = 0; draw < 200; ++draw) {
        ++seen[Barricades().GetZombie(both) == &atBarricades ? 0 : 1];
    }
    EXPECT_GT(seen[0], 50);
    EXPECT_GT(seen[1], 50);
}

// The night signal stops the timer when it fires true, but false does not start it again.
// ResetOnNight does that, and it also refills the health and empties the list of attackers.
TEST_F(BarricadesControllerTest, DuringTheNightTheHealthStandsStillUntilTheNightReset) {
    Start();
    Enter(Spawn());
    RunSeconds(1.0);
    ASSERT_FLOAT_EQ(Barricades().HP(), 98.0F);
    game->GetSignals().Get<shared::NightActiveChangedSignal>().Fire(true);
    EXPECT_FALSE(Barricades().IsTimerRunning());
    // The zombie still stands there: ten firings at 2 each would bring 98 down to 78 if the timer
    // had kept running.
    RunSeconds(10.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F);
    game->GetSignals().Get<shared::NightActiveChangedSignal>().Fire(false);
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F) << "the night's end alone does not restart it";

    Barricades().ResetOnNight();
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F);
    EXPECT_EQ(Barricades().Count(), 0);
    EXPECT_TRUE(Barricades().IsTimerRunning());
}

// Each stop is shown by health that stays put over three seconds with a zombie entered, where a
// running timer would take 6.
TEST_F(BarricadesControllerTest, GodModeAndResetOfProgressStopTheTimerAndTimeTravelsEndRestartsIt) {
    Start();
    ZombieController& zombie = Spawn();
    Enter(zombie);
    Barricades().EnableGodMode();
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 100.0F);

    Barricades().OnTimeTravel();
    EXPECT_EQ(Barricades().Count(), 0);
    // The time travel emptied the list, so the zombie has to enter again before the restarted
    // timer can take its 2.
    Enter(zombie);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F) << "health is kept by a time travel";

    Barricades().OnResetProgress();
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F);
}

// Reset, OnTimeTravel and ResetOnNight each start the timer, so each must replace the one already
// running. Timers left side by side would each take 2 in the same second.
TEST_F(BarricadesControllerTest, AtMostOneTimerRunsWhateverStartsItAgain) {
    Start();
    engine::Scheduler& scheduler = game->Runtime().GetScheduler();
    // Compared with its own earlier value and not with a fixed number, so whatever else the game
    // has scheduled does not matter.
    const std::size_t before = scheduler.ScheduledCount();
    Barricades().Reset();
    Barricades().OnTimeTravel();
    Barricades().ResetOnNight();
    EXPECT_EQ(scheduler.ScheduledCount(), before);
    Enter(Spawn());
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 98.0F) << "one firing per second, not three";
}

// The file has to exist before Start, since it is read at the first start step. One zombie then
// takes 42.5 to 40.5; both values are exact in binary, so the saved number can be compared for
// equality.
TEST_F(BarricadesControllerTest, HealthIsSavedAtTheNextSavePointAndRestoredExactly) {
    WriteSave(R"({"hp": 42.5})");
    Start();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Barricades().HP(), 42.5F);
    EXPECT_FLOAT_EQ(Barricades().HPMax(), 100.0F) << "the maximum is not saved";

    Enter(Spawn());
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Barricades().HP(), 40.5F);
    // An opened window is the save point here; the changed health reaches the file when this
    // signal fires.
    game->GetSignals().Get<shared::WindowOpenedSignal>().Fire();
    // The whole document is compared, so a second key, such as the maximum, would fail the test
    // too.
    EXPECT_EQ(nlohmann::json::parse(*engine::Files::ReadAll(SavePath())), nlohmann::json({{"hp", 40.5}}));
}

// A value of the wrong type or a missing key leaves the full 100, while a number out of range is
// brought to the nearer end: 250 becomes 100 and -4 becomes 0. All four are reported in the log.
TEST_F(BarricadesControllerTest, ADamagedSaveKeepsFullHealthAndAHealthBeyondTheMaximumIsCapped) {
    struct Case {
        const char* text;
        float expected;
    };
    for (const Case& saved : {Case{R"({"hp": "lots"})", 100.0F}, Case{R"({"life": 3})", 100.0F},
                              Case{R"({"hp": 250})", 100.0F}, Case{R"({"hp": -4})", 0.0F}}) {
        // Made anew for each case and before Start, so a warning from an earlier case cannot
        // satisfy this one.
        const tests::LogCapture log(spdlog::level::warn);
        WriteSave(saved.text);
        Start();
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(Barricades().HP(), saved.expected) << saved.text;
        // The first letter is left out so that the name matches with a capital or without.
        EXPECT_NE(log.Text().find("arricades"), std::string::npos) << saved.text << " is reported";
        // Start builds the new game before it lets go of the old one, so without this two games
        // would exist side by side for a moment.
        game.reset();
    }
}

/// What the HUD's health bar was told, in order.
class HudRecord final : public combat::IBarricadesHud {
public:
    void UpdateBarricadesHP(float hp, float hpMax) override { updates.push_back({hp, hpMax}); }
    std::vector<std::pair<float, float>> updates;
};

TEST_F(BarricadesControllerTest, TheHudIsToldOfEveryChangeOfHealth) {
    Start();
    HudRecord hud;
    // These values differ from the composed game's own, so the numbers recorded below can only
    // come from the second controller.
    config::BarricadesSettings settings{.defaultMaxHP = 10.0F, .hpRegen = 1.0F, .zombieDamage = 3.0F, .bossDamage = 9.0F};
    windows::BarricadesBrokenWindowOpener brokenWindow{game->GetWindowsManager()};
    auto& barricades = game->Runtime().GetScene().CreateObject("OtherBarricades").AddComponent<BarricadesController>(
        BarricadesController::Services{.settings = settings,
                                       .storage = storage,
                                       .scheduler = game->Runtime().GetScheduler(),
                                       .signals = game->GetSignals(),
                                       .brokenWindow = brokenWindow,
                                       .random = random,
                                       .hud = &hud},
        BarricadesController::Parts{});
    ASSERT_EQ(hud.updates.size(), 1U) << "at creation";
    EXPECT_EQ(hud.updates[0], std::make_pair(10.0F, 10.0F));

    // Called on the second controller directly, because the fixture's Enter goes to the game's own
    // barricades.
    barricades.OnTriggerEnter(Spawn().ActiveCollider());
    RunSeconds(2.0);
    barricades.Reset();
    // One update at creation, one for each of the two firings (10 to 7, 7 to 4) and one for the
    // reset back to 10.
    ASSERT_EQ(hud.updates.size(), 4U);
    EXPECT_EQ(hud.updates[1], std::make_pair(7.0F, 10.0F));
    EXPECT_EQ(hud.updates[2], std::make_pair(4.0F, 10.0F));
    EXPECT_EQ(hud.updates[3], std::make_pair(10.0F, 10.0F));
}

}  // namespace
}  // namespace gravetap::combat
