// The boosts a rewarded video pays for, on the shipped game: the Hand's double damage for a video
// watched to its end, nothing for one closed early, and a night whose lock has run out needs none.
#include <gtest/gtest.h>

#include "game/bignum/InfInt.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/progression/NightCycle.h"
#include "game/root/GameInstaller.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/AdType.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"
#include "tests/app/AdAnswers.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {
namespace {

using shared::TimerType;

class RewardedBoostsTest : public ::testing::Test {
protected:
    // The first frames run here, so each test starts on a game that is already going.
    RewardedBoostsTest() { game.RunFrames(2); }

    root::GameInstaller& Game() { return game.session.Game(); }

    HeadlessGame game;
    // Declared after the game because it takes the game's session when it is built. The callback
    // gives it a way to run the game one frame at a time.
    AdAnswers ads{game.session, [this] { game.RunFrames(1); }};
};

TEST_F(RewardedBoostsTest, AVideoWatchedToItsEndDoublesTheHandsDamageForItsTime) {
    // Read before the video is watched, as the damage without the boost.
    const bignum::InfInt plain = Game().GetCharacterCollection().GetDPS(shared::Character::Hand);
    ads.Watch(shared::AdType::HandDD);

    EXPECT_GT(Game().GetTimersManager().GetTimeToEnd(TimerType::HandDD), engine::TimeSpan::Zero());
    // The expected damage is worked out on a copy with the multiplier from the game's own config,
    // so a change of that setting does not break the test.
    bignum::InfInt boosted(plain);
    boosted.Multiply(Game().GetGameConfig().rockMusic.multiplier);
    EXPECT_EQ(Game().GetCharacterCollection().GetDPS(shared::Character::Hand), boosted);
}

// Each video is closed after one second. A timer still at zero shows that no boost began, and for
// the tank the animal must not count as purchased either.
TEST_F(RewardedBoostsTest, AVideoClosedEarlyStartsNothing) {
    ads.Request(shared::AdType::HandDD);
    ads.Run(1.0);
    ads.TapClose();
    EXPECT_EQ(Game().GetTimersManager().GetTimeToEnd(TimerType::HandDD), engine::TimeSpan::Zero());

    ads.Request(shared::AdType::Tank);
    ads.Run(1.0);
    ads.TapClose();
    EXPECT_EQ(Game().GetTimersManager().GetTimeToEnd(TimerType::Tank), engine::TimeSpan::Zero());
    EXPECT_FALSE(Game().GetCharacterCollection().IsCharacterPurchased(shared::Character::Tank));
}

TEST_F(RewardedBoostsTest, ANightWhoseLockHasRunOutStartsWithoutAVideo) {
    constexpr shared::Character Five[] = {shared::Character::Panda, shared::Character::Kitty,
                                          shared::Character::Lizard, shared::Character::Racoon,
                                          shared::Character::Pig};
    for (const shared::Character animal : Five) {
        Game().GetCharacterCollection().BuyCharacter(
            animal, *Game().GetCharacterConfig().GetCharacterData(animal).GetWeaponData(0));
    }
    // The lock must still hold at this point, or the night starting below would prove nothing
    // about a lock that ran out.
    ASSERT_TRUE(Game().GetNightCycle().IsLocked());
    // One second more than the lock time, so the result does not hang on the exact moment the lock
    // ends.
    game.clock.Advance(Game().GetGameConfig().nightSettings.GetLockTime() + engine::TimeSpan::FromSeconds(1));

    // No video is requested or watched through the ads helper here: the request alone has to bring
    // the night, and the stage is read straight after it.
    Game().GetRewardedBoosts().Request(shared::AdType::Night);
    EXPECT_EQ(Game().GetNightCycle().GetStage(), progression::NightCycle::Stage::Night);
}

}  // namespace
}  // namespace gravetap::tests
