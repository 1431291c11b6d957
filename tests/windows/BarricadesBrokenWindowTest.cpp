// The lost wave's window in the composed game: it darkens, clears the field and rewinds the waves in
// their order, tells how many waves were lost, hides itself, rebuilds the barricades and restarts the
// waves; the tutorial's first death keeps the restart for its own window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Connection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/IBarricadesBreakReset.h"
#include "game/combat/IFakeHudInfo.h"
#include "game/combat/ITutorialBarricades.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/BarricadesBrokenView.h"
#include "game/windows/BarricadesBrokenWindow.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"
#include "tests/combat/BarricadesGame.h"

namespace gravetap::windows {
namespace {

/// What the window's collaborators were asked, in order, with what the field looked like then.
using Calls = std::vector<std::string>;

// Breaks the barricades in the composed game and checks the window at set points along its
// timeline. The fixture starts the game, sets the wave number, lets a boss strike and returns once
// the window is open, so the RunSeconds calls after that add up to the window's age. Where the
// order of calls matters, InjectRecords hands the window recorders that push strings into one
// shared list; the tests do this after StartAtWave and before the break. The defenders' recorder
// also notes the wave and the zombie count it finds when called.
class DefendersRecord final : public combat::IBarricadesBreakReset {
public:
    DefendersRecord(Calls& calls, const waves::ZombieManager& waves, const zombies::ZombieCollection& zombies)
        : _calls(calls), _waves(waves), _zombies(zombies) {}
    void OnBarricadesBroken() override {
        // The text freezes the state at the moment of the call: "wave 25 with 2 zombies" can only
        // be recorded before the rewind to 20 and before the field is emptied.
        _calls.push_back("defenders at wave " + std::to_string(_waves.WaveNumber) + " with " +
                         std::to_string(_zombies.Count()) + " zombies");
    }

private:
    Calls& _calls;
    // References, so the values are those at the time of the call, not at the time of injection.
    const waves::ZombieManager& _waves;
    const zombies::ZombieCollection& _zombies;
};

// Logs its two commands into the same list as the defenders' recorder, so their order relative to
// each other shows.
class TutorialRecord final : public combat::ITutorialBarricades {
public:
    explicit TutorialRecord(Calls& calls) : _calls(calls) {}
    void StartBarricadesBreakTutorial() override { _calls.emplace_back("StartBarricadesBreakTutorial"); }
    void CheckAfterDeserialize() override { _calls.emplace_back("CheckAfterDeserialize"); }
    [[nodiscard]] bool IsDeathUnlocked() const override { return deathUnlocked; }
    // A test sets this before the break. True is the case in which the window restarts the waves
    // itself.
    bool deathUnlocked = true;

private:
    Calls& _calls;
};

// Three different fixed texts, so a swapped or missing entry in the currency row is noticed.
class HudTexts final : public combat::IFakeHudInfo {
public:
    [[nodiscard]] combat::FakeHudInfo GetFakeHudInfo() const override { return {"1,2 K", "7", "20"}; }
};

class BarricadesBrokenWindowTest : public tests::BarricadesGame {
protected:
    // The boss's damage equals the barricades' full HP, so one strike takes them to zero.
    BarricadesBrokenWindowTest() : BarricadesGame({.defaultMaxHP = 10.0F, .bossDamage = 10.0F}) {}

    void StartAtWave(int waveNumber) {
        Start();
        RunSeconds(0.1);  // the first wave has started and the loading screen is on its way out
        // Written straight into the manager while the first wave runs, so a test can lose wave 37
        // without playing 36 others.
        game->GetZombieManager().WaveNumber = waveNumber;
        // Connected only after the start, so windows opened while the game was starting are not
        // counted.
        opened = game->GetSignals().Get<shared::WindowOpenedSignal>().Connect<&BarricadesBrokenWindowTest::OnOpened>(
            *this);
    }
    /// A boss at the barricades breaks them at the timer's next firing; returns in the frame the
    /// window opened, so that the test's times count from the start of its show.
    void BreakAtNextFiring() {
        Enter(Spawn(true));
        // A second zombie that is not sent to the barricades. With the boss it makes the two that
        // the tests expect on the field at the break.
        Spawn();
        // Steps single frames so as to stop in the very frame the window opens. The bound of 70
        // turns a break that does not come into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 70 && !IsOpen(); ++frame) {
            RunFrames(*game, 1);
        }
        ASSERT_TRUE(IsOpen()) << "the break shows the window";
    }
    // Replaces the defenders, the tutorial and the HUD source. The waves, zombies and barricades
    // passed on are the game's own, so the reset still really changes them. Without an argument
    // the window gets a null HUD.
    void InjectRecords(combat::IFakeHudInfo* hud = nullptr) {
        // The fixture owns the recorder, because the window is handed only a bare pointer to it.
        defenders = std::make_unique<DefendersRecord>(calls, game->GetZombieManager(), game->GetZombieCollection());
        Window().Inject({.mapData = *placed.mapData,
                         .characterCollection = defenders.get(),
                         .zombieManager = game->GetZombieManager(),
                         .spawner = game->GetZombieFactory(),
                         .zombieCollection = game->GetZombieCollection(),
                         .barricades = Barricades(),
                         .tutorial = &tutorial,
                         .mainUI = hud});
    }

    windows::BarricadesBrokenWindow& Window() { return game->BarricadesBrokenScreen().Window(); }
    bool IsOpen() const { return game->GetWindowsManager().IsWindowOpened<windows::BarricadesBrokenWindow>(); }
    bool IsShowing() { return Window().Owner().ActiveSelf(); }
    std::string Message() const { return game->BarricadesBrokenScreen().Message().Text(); }
    void OnOpened() { ++openings; }

    Calls calls;
    TutorialRecord tutorial{calls};
    std::unique_ptr<DefendersRecord> defenders;
    int openings = 0;
    engine::Connection opened;
};

// Follows one break with the game's own collaborators: opened at 0 s, field reset by 0.5 s, hiding
// by 1.8 s, gone with the waves running again by 2.3 s.
TEST_F(BarricadesBrokenWindowTest, ItClearsTheFieldBehindTheBackdropThenShowsTheWavesLostAndRestartsThem) {
    StartAtWave(37);
    BreakAtNextFiring();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(game->GetZombieCollection().Count(), 2) << "nothing is cleared before the backdrop is dark";
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 37);

    RunSeconds(0.5);
    EXPECT_EQ(game->GetZombieCollection().Count(), 0) << "the backdrop is dark: the field is cleared";
    EXPECT_EQ(game->GetZombieFactory().QueuedCount(), 0U) << "nothing of the lost wave is still to come";
    EXPECT_EQ(game->GetZombiePool().ModelsActive(), 0) << "and every record of it is back in its pool";
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 30) << "back to the start of the decade";
    EXPECT_FALSE(game->GetZombieManager().IsWaveStarted());
    // Wave 37 goes back to 30, so 37 - 30 = 7 waves are lost. The restart then moves on by one,
    // which is why 31 is expected at the end.
    EXPECT_EQ(Window().WavesRewind(), 7);
    EXPECT_EQ(Message(), "The barricades fell! Waves taken back: 7");
    EXPECT_FLOAT_EQ(Barricades().HP(), 0.0F) << "rebuilt only when the window goes";

    // The window is now 1.8 s old. The panel began to pop at 0.5 s, so the hide was due at 0.5 +
    // 1.25 = 1.75 s.
    RunSeconds(1.3);
    EXPECT_FALSE(IsOpen()) << "it hides itself 1.25 s after the panel began to pop";
    EXPECT_FLOAT_EQ(Barricades().HP(), 10.0F);
    EXPECT_TRUE(Barricades().IsTimerRunning());
    EXPECT_FALSE(game->GetZombieManager().IsWaveStarted()) << "not before the window has gone";

    RunSeconds(0.5);
    // Not the same as IsOpen: the windows manager stops counting the window as opened when the
    // hide begins, while its object stays active until the fade is over.
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 31);
    EXPECT_EQ(openings, 1) << "shown once";
}

// Below the first boss the rewind is one wave, not back to the start of the decade: 7 becomes 6,
// not 0, and the restart brings 7 again.
TEST_F(BarricadesBrokenWindowTest, BeforeTheFirstBossOnlyTheLostWaveIsPlayedAgain) {
    StartAtWave(7);
    BreakAtNextFiring();
    RunSeconds(0.5);
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 6);
    EXPECT_EQ(Message(), "The barricades fell! Waves taken back: 1");
    RunSeconds(1.8);
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 7) << "wave 7 again";
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
}

// Reads alpha and scale from the window's first two children, the backdrop at 0 and the panel at
// 1, so it depends on their order.
TEST_F(BarricadesBrokenWindowTest, ShowAndHideAnimateTheBackdropAndPanelInTheirOwnTimes) {
    StartAtWave(12);
    InjectRecords();
    BreakAtNextFiring();
    // The break came at some frame of the last second: step to just after the show started.
    const engine::CanvasGroup& backdrop =
        *Window().Owner().GetTransform().Children()[0]->Owner().GetComponent<engine::CanvasGroup>();
    EXPECT_LT(backdrop.Alpha(), 0.1F);
    const engine::Transform& panel = *Window().Owner().GetTransform().Children()[1];
    RunSeconds(0.25);
    EXPECT_GT(backdrop.Alpha(), 0.3F);
    EXPECT_LT(backdrop.Alpha(), 1.0F) << "half way through its half second";
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.0F) << "the panel pops only once the backdrop is dark";
    // Age 0.55 s, just past the half second the backdrop takes.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(backdrop.Alpha(), 1.0F);
    // Age 0.67 s, about 0.17 s into the panel's pop.
    RunSeconds(0.12);
    EXPECT_GT(panel.LocalScale().x, 0.6F);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0F) << "past 1.1, settled at 1";
    // Age 1.87 s, about 0.12 s after the hide began, so the fade is caught part way.
    RunSeconds(1.0);
    EXPECT_TRUE(IsShowing()) << "fading out";
    EXPECT_GT(backdrop.Alpha(), 0.0F);
    EXPECT_LT(backdrop.Alpha(), 1.0F);
    RunSeconds(0.45);
    EXPECT_FALSE(IsShowing());
}

TEST_F(BarricadesBrokenWindowTest, TheBreakResetsTheMapDefendersWavesAndZombiesInThatOrder) {
    StartAtWave(25);
    InjectRecords();
    BreakAtNextFiring();
    RunSeconds(0.5);
    // Stops here on an empty list, since the next line reads its first entry.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "defenders at wave 25 with 2 zombies") << "before the rewind and the zombies' reset";
    EXPECT_EQ(game->GetZombieManager().WaveNumber, 20);
}

TEST_F(BarricadesBrokenWindowTest, AfterTheDeathUnlockItRepairsTheTutorialAndRestartsTheWaves) {
    StartAtWave(15);
    InjectRecords();
    BreakAtNextFiring();
    // At 1.8 s the hide has begun and both tutorial calls have been made; the waves are checked
    // half a second later, once the window has gone.
    RunSeconds(1.8);
    EXPECT_EQ((Calls{"defenders at wave 15 with 2 zombies", "StartBarricadesBreakTutorial", "CheckAfterDeserialize"}),
              calls);
    RunSeconds(0.5);
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
}

// With the death still locked, CheckAfterDeserialize is missing from the list and the waves stay
// stopped, but the barricades are rebuilt all the same.
TEST_F(BarricadesBrokenWindowTest, TheFirstDeathLeavesTheRestartToTheTutorialsWindow) {
    StartAtWave(15);
    tutorial.deathUnlocked = false;
    InjectRecords();
    BreakAtNextFiring();
    // Later than the 2.3 s at which the other tests find the waves running, so a stopped wave here
    // means withheld, not merely late.
    RunSeconds(2.5);
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ((Calls{"defenders at wave 15 with 2 zombies", "StartBarricadesBreakTutorial"}), calls);
    EXPECT_FALSE(game->GetZombieManager().IsWaveStarted()) << "the death window starts the next wave";
    EXPECT_FLOAT_EQ(Barricades().HP(), 10.0F);
}

TEST_F(BarricadesBrokenWindowTest, TheCurrencyRowCopiesTheHud) {
    StartAtWave(3);
    HudTexts hud;
    InjectRecords(&hud);
    BreakAtNextFiring();
    const engine::Transform& backdrop = *Window().Owner().GetTransform().Children()[0];
    std::vector<std::string> texts;
    // The labels are compared in child order, and each child of the backdrop is expected to carry
    // one; anything else placed there breaks this loop or its list.
    for (const engine::Transform* child : backdrop.Children()) {
        texts.push_back(child->Owner().GetComponent<engine::TextLabel>()->Text());
    }
    EXPECT_EQ((std::vector<std::string>{"1,2 K", "7", "20"}), texts);
}

}  // namespace
}  // namespace gravetap::windows
