// The shipped game left past the first boss and started again hours later: the return window opens
// over the field with the gold and waves the profile gained and the boosts that ran out, once: a
// restart right after, or after a run that ended without a word, pays and shows nothing again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/AwaySummary.h"
#include "game/boosts/TimersManager.h"
#include "game/root/GameController.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/AwayWindow.h"
#include "game/windows/TimeTravelWindow.h"
#include "tests/app/ReturningPlayer.h"

namespace gravetap::tests {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::Character;
using shared::TimerType;

const engine::DateTime Start = engine::DateTime::FromCalendar(2024, 5, 1, 12);
constexpr double Frame = 1.0 / 60.0;

/// Four animals hired and levelled, played past the first boss, the Hand's boost started, all saved.
void PlayPastTheFirstBoss(ReturningPlayer& player) {
    player.Run(1.0);
    player.HireAndLevel(Character::Panda, 12);
    player.HireAndLevel(Character::Kitty, 5);
    player.HireAndLevel(Character::Lizard, 20);
    player.HireAndLevel(Character::Racoon, 20);
    ASSERT_TRUE(player.PlayPastTheFirstBoss(900.0));
    player.Game().GetTimersManager().StartTimer(TimerType::HandDD);
    player.Session().Pause(true);
    player.Session().Pause(false);
}

bool IsAwayShown(root::GameInstaller& game) {
    return game.GetWindowsManager().IsWindowOpened<windows::AwayWindow>();
}

/// A second player on a copy of `player`'s saves as they are on disk now, as if the run had been
/// killed here, come back after `away`.
void KilledAndBack(ReturningPlayer& player, ReturningPlayer& copy, TimeSpan away) {
    copy.Session().Quit();  // its own fresh game writes nothing over the copy
    std::filesystem::copy(player.saves.Path(), copy.saves.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    copy.clock.Set(player.clock.UtcNow());
    copy.ComeBackAfter(away);
    copy.Run(Frame);
}

TEST(AwayWindowScenario, HoursAwayShowTheGoldAndWavesTheProfileGainedOnce) {
    ReturningPlayer player(Start);
    PlayPastTheFirstBoss(player);
    const int waveBefore = player.Game().GetZombieManager().WaveNumber;
    const InfInt goldBefore(player.Game().GetProfileManager().Gold());

    player.ComeBackAfter(TimeSpan::FromHours(5));
    ASSERT_FALSE(IsAwayShown(player.Game())) << "nothing before the first frame";
    player.Run(Frame);  // the late start pays the time away
    root::GameInstaller& game = player.Game();
    ASSERT_TRUE(IsAwayShown(game));
    const boosts::AwaySummary& shown = game.GetWindowsManager().GetWindow<windows::AwayWindow>()->Summary();
    EXPECT_EQ(shown.span, TimeSpan::FromHours(5));
    EXPECT_EQ(shown.gold.ToFullString(),
              (InfInt(game.GetProfileManager().Gold()).SubStract(goldBefore)).ToFullString());
    EXPECT_GT(shown.gold, InfInt::Zero);
    EXPECT_EQ(shown.waveFrom, waveBefore);
    EXPECT_EQ(shown.waveTo, game.GetZombieManager().WaveNumber);
    EXPECT_GT(shown.waveTo, waveBefore);
    EXPECT_EQ(shown.boostsEnded, std::vector<TimerType>{TimerType::HandDD});
    const std::string goldPaid = game.GetProfileManager().Gold().ToFullString();

    ReturningPlayer killed(Start);
    KilledAndBack(player, killed, TimeSpan::Zero());
    EXPECT_FALSE(IsAwayShown(killed.Game())) << "the span was saved as paid when the window opened";
    EXPECT_EQ(killed.Game().GetProfileManager().Gold().ToFullString(), goldPaid) << "and is not paid twice";

    player.ComeBackAfter(TimeSpan::FromSeconds(2));
    player.Run(Frame);
    EXPECT_FALSE(IsAwayShown(player.Game())) << "a restart right after has no news";
}

TEST(AwayWindowScenario, ATimeTravelShowsWhatItBroughtOnceTheTravelWindowHasGone) {
    ReturningPlayer player(Start);
    PlayPastTheFirstBoss(player);
    root::GameInstaller& game = player.Game();
    const int waveBefore = game.GetZombieManager().WaveNumber;

    game.GetGameController().StartTimeTravel(TimeSpan::FromHours(1));
    bool jumped = false;
    for (double waited = 0.0; waited < 5.0 && game.GetWindowsManager().IsWindowOpened<windows::TimeTravelWindow>();
         waited += Frame) {
        player.Run(Frame);
        jumped = jumped || game.GetGameController().LastAwaySummary().travelled;
        EXPECT_FALSE(IsAwayShown(game)) << "not over the travel window";
    }
    ASSERT_TRUE(jumped);
    ASSERT_FALSE(game.GetWindowsManager().IsWindowOpened<windows::TimeTravelWindow>());
    for (double waited = 0.0; waited < 1.0 && !IsAwayShown(game); waited += Frame) {
        player.Run(Frame);
    }
    ASSERT_TRUE(IsAwayShown(game)) << "once the travel window has faded out";
    const boosts::AwaySummary& shown = game.GetWindowsManager().GetWindow<windows::AwayWindow>()->Summary();
    EXPECT_TRUE(shown.travelled);
    EXPECT_EQ(shown.span, TimeSpan::FromHours(1));
    EXPECT_EQ(shown.waveFrom, waveBefore);
    EXPECT_EQ(shown.waveTo, game.GetZombieManager().WaveNumber);
    EXPECT_GT(shown.gold, InfInt::Zero);
    EXPECT_EQ(shown.boostsEnded, std::vector<TimerType>{TimerType::HandDD});
}

}  // namespace
}  // namespace gravetap::tests
