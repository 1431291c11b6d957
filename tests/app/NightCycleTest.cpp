// The night's cycle on the shipped game: it is offered only with enough defenders, refuses steps out
// of turn without changing anything, is won when its wave is cleared, and its end pays
// the medals, sends the defenders home, gives boxes and starts the waves again.
#include <gtest/gtest.h>

#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/progression/NightCycle.h"
#include "game/progression/PuzzleManager.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieCollection.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {
namespace {

using progression::NightCycle;
using shared::Character;

// Each test gets a fresh headless game and drives the night through the NightCycle that game owns,
// reading the effects back from its managers. Hire brings the roster to the size a night asks for,
// Start begins the night, frames let the defenders fight, and Finish closes it.
class NightCycleTest : public ::testing::Test {
protected:
    // The game member is declared last in the class but is still constructed before this body
    // runs, so it can already be stepped here.
    NightCycleTest() { game.RunFrames(2); }

    root::GameInstaller& Game() { return game.session.Game(); }
    NightCycle& Night() { return Game().GetNightCycle(); }

    // Buys from the front of the list every time, so Hire(5) after Hire(4) asks for the first four
    // again and only Pig is new. The count must not exceed the eight animals listed, because the
    // index is not checked.
    void Hire(int count) {
        constexpr Character Animals[] = {Character::Panda, Character::Kitty,    Character::Lizard,
                                         Character::Racoon, Character::Pig,     Character::Hedgehog,
                                         Character::Squirrel, Character::Mole};
        combat::CharacterCollection& roster = Game().GetCharacterCollection();
        for (int i = 0; i < count; ++i) {
            roster.BuyCharacter(Animals[i], *Game().GetCharacterConfig().GetCharacterData(Animals[i]).GetWeaponData(0));
        }
    }

    HeadlessGame game;
};

TEST_F(NightCycleTest, IsOfferedOnlyWithEnoughDefendersAndRefusesStepsOutOfTurn) {
    Hire(4);
    EXPECT_FALSE(Night().IsOffered()) << "four of the five a night needs";
    EXPECT_FALSE(Night().IsLocked()) << "the lock starts with the fifth hire";
    // With four defenders by day, none of the three steps may move the stage or activate the night
    // manager.
    Night().Start();
    Night().Finish();
    Night().OpenNightEndWindow();
    EXPECT_EQ(Night().GetStage(), NightCycle::Stage::Day);
    EXPECT_FALSE(Game().GetNightManager().IsNightActive());

    Hire(5);
    ASSERT_TRUE(Night().IsOffered());
    EXPECT_TRUE(Night().IsLocked());
    ASSERT_FALSE(Game().GetZombieManager().LiveZombies().empty()) << "the first wave runs";
    // A copy taken before the night, to show that the refused Finish below pays nothing.
    const bignum::InfInt medals(Game().GetProfileManager().Medals());
    Night().Start();
    EXPECT_EQ(Night().GetStage(), NightCycle::Stage::Night);
    EXPECT_FALSE(Night().IsLocked()) << "starting drops the lock";
    EXPECT_TRUE(Game().GetSaveManager().Lock);
    // No frame has run since Start, so the zombies asserted above are still there and the night
    // cannot be closed yet.
    Night().Finish();
    EXPECT_EQ(Night().GetStage(), NightCycle::Stage::Night) << "the wave is still being fought";
    EXPECT_EQ(Game().GetProfileManager().Medals(), medals);
    Night().Start();
    EXPECT_EQ(Night().GetStage(), NightCycle::Stage::Night);
}

TEST_F(NightCycleTest, WonWhenItsWaveIsClearedAndItsEndStartsTheNextCycle) {
    Hire(5);
    const int boxes = Game().GetPuzzleManager().GetBoxCount();

    Night().Start();
    // At most 120 rounds of 60 frames, 7200 in all, so a night that is never won fails at the next
    // assertion instead of looping forever. The stage is read between rounds only, so Won has to
    // last through the rest of a round.
    for (int second = 0; second < 120 && Night().GetStage() == NightCycle::Stage::Night; ++second) {
        game.RunFrames(60);
    }
    ASSERT_EQ(Night().GetStage(), NightCycle::Stage::Won) << "five defenders clear the first wave";
    EXPECT_TRUE(Game().GetZombieManager().LiveZombies().empty());
    // Read before Finish, which puts the cycle back to day.
    const bignum::InfInt promised(Game().GetNightManager().MedalsForNight());
    Night().Finish();

    EXPECT_EQ(Night().GetStage(), NightCycle::Stage::Day);
    EXPECT_FALSE(Game().GetSaveManager().Lock);
    EXPECT_GT(promised, bignum::InfInt::Zero);
    EXPECT_EQ(Night().MedalsGained(), promised);
    // Compared with the promise alone, not with an earlier balance plus the promise, so this
    // relies on the new game starting with no medals.
    EXPECT_EQ(Game().GetProfileManager().Medals(), promised);
    EXPECT_EQ(Game().GetCharacterCollection().GetPurchasedCharactersCount(), 0);
    EXPECT_EQ(Game().GetPuzzleManager().GetBoxCount(), boxes + Night().BoxesGained());
    EXPECT_GE(Night().BoxesGained(), 2);
    EXPECT_TRUE(Game().GetZombieManager().IsWaveStarted()) << "the next cycle's first wave";
    EXPECT_FALSE(Night().IsOffered()) << "the defenders must be hired again";
}

}  // namespace
}  // namespace gravetap::tests
