// The tank boost's window played by taps on the whole game: opened by the HUD's tank button, it
// describes what the pair would deal, and only a video watched to its end sends them to the field.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/localisation/Localisation.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterBalanceData.h"
#include "tests/windows/TutorialWindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;
using shared::Character;
using shared::TutorialAction;

// Follows the tank boost from the HUD button through its window to the pair in the field. One test
// works out the expected description from the roster and compares it at two openings with
// different hires. The other two open the window with a video ready and differ only in the answer:
// watched to the end, it starts the timer, hires the pair and closes the window; closed early, it
// does none of these.
constexpr const char* TankButton = "HudCanvas/Hud/HudContent/SideButtons/TankHud/TankButton";
constexpr const char* Panel = "WindowsCanvas/TankWindow/Panel/";

class TankWindowTest : public ::testing::Test {
protected:
    root::GameInstaller& Game() { return game.drive.game.session.Game(); }
    combat::CharacterCollection& Roster() { return Game().GetCharacterCollection(); }
    bool TankTimerRuns() { return Game().GetTimersManager().IsTimerActive(shared::TimerType::Tank); }
    int HiredTankForces() {
        int hired = 0;
        // Kept in a local so that the array outlives the loop; looping over a member of the
        // temporary itself would leave the references dangling.
        const json state = game.drive.State();
        for (const json& fighter : state["tankForces"]) {
            hired += fighter["hired"].get<bool>() ? 1 : 0;
        }
        return hired;
    }
    std::string Description() { return game.drive.Widget(std::string(Panel) + "DescriptionText")["text"]; }

    /// The window as the player opens it, with a video loaded for its button.
    void OpenByTheHud() {
        game.Start();
        // Makes the boost the tutorial's current lesson before the window opens, so the tests can
        // check whether StartTank gets reported.
        game.tutorial.active = TutorialAction::StartTank;
        game.drive.WaitForVideo();
        game.drive.Click(TankButton);
        game.drive.Advance(0.5);
        ASSERT_TRUE(game.drive.IsOpen("TankWindow"));
    }

    tests::TutorialWindowDrive game;
};

TEST_F(TankWindowTest, TheDescriptionShowsTheTankistsDamagePerSecondAndTheTanksDamagePerShotAtEachOpening) {
    game.Start();
    const float cooldown = Roster().Find(Character::Tank)->Model().Data()->CooldownSeconds();
    // The lambda below multiplies by a plain 3, so a changed cooldown should stop the test here
    // and not as a puzzling text mismatch.
    ASSERT_FLOAT_EQ(cooldown, 3.0F) << "the authored cooldown the shot below is worked out for";
    const std::string text = Game().GetLocalisation().GetTerm(TankWindow::DescriptionTerm);
    // Reads the roster anew at each call, so the result fits the animals hired at that moment. A
    // shot carries the damage of a whole cooldown: at 40 per second it would deal 40 * 3 = 120.
    // The tankist's figure fills the first placeholder and the shot the second.
    const auto expected = [&] {
        const bignum::InfInt shot = Roster().GetDPS(Character::Tank) * 3;
        return fmt::format(fmt::runtime(text), Roster().GetDPS(Character::Tankist).ToString(),
                           shot.ToString());
    };

    game.drive.SetGold(bignum::InfInt("1000000000"));
    game.drive.HireByTaps("Panda");
    game.drive.Click("WindowsCanvas/CharacterBuyWindow/Panel/CloseButton");
    game.drive.Advance(0.5);
    game.drive.Click(TankButton);
    game.drive.Advance(0.5);
    EXPECT_EQ(Description(), expected());

    game.drive.Click(std::string(Panel) + "CloseButton");
    game.drive.Advance(0.5);
    const std::string withPanda = expected();
    game.drive.HireByTaps("Kitty");
    game.drive.Click("WindowsCanvas/CharacterBuyWindow/Panel/CloseButton");
    game.drive.Advance(0.5);
    // Without this difference the last check would also pass on a description left over from the
    // first opening.
    ASSERT_NE(expected(), withPanda) << "a second animal adds to the pair's damage";
    game.drive.Click(TankButton);
    game.drive.Advance(0.5);
    EXPECT_EQ(Description(), expected()) << "worked out again at each opening";
}

TEST_F(TankWindowTest, AWatchedVideoStartsTheBoostHiresThePairReportsTheLessonAndClosesTheWindow) {
    OpenByTheHud();
    ASSERT_FALSE(TankTimerRuns());
    game.drive.Click(std::string(Panel) + "StartButton");
    EXPECT_EQ(game.drive.Ok({{"cmd", "ad"}, {"answer", "watch"}})["earned"], true);
    game.drive.Advance(0.5);
    EXPECT_TRUE(TankTimerRuns());
    EXPECT_EQ(HiredTankForces(), 2) << "the tankist and the tank";
    EXPECT_TRUE(game.tutorial.Reported(TutorialAction::StartTank));
    EXPECT_FALSE(game.drive.IsOpen("TankWindow"));
}

TEST_F(TankWindowTest, AVideoClosedBeforeItsEndStartsNothingAndLeavesTheWindowOpen) {
    OpenByTheHud();
    game.drive.Click(std::string(Panel) + "StartButton");
    // The reply says the reward was not earned, and everything the watched video changes must stay
    // as it was.
    EXPECT_EQ(game.drive.Ok({{"cmd", "ad"}, {"answer", "close"}})["earned"], false);
    game.drive.Advance(0.5);
    EXPECT_FALSE(TankTimerRuns());
    EXPECT_EQ(HiredTankForces(), 0);
    EXPECT_FALSE(game.tutorial.Reported(TutorialAction::StartTank));
    EXPECT_TRUE(game.drive.IsOpen("TankWindow"));
}

}  // namespace
}  // namespace gravetap::windows
