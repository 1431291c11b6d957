// The shipped game left and started again: the defenders hired and levelled come back and shoot,
// the wave and the gold are where they were, and hours away past the first boss pay real waves,
// three days at most.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/Zombie.h"
#include "tests/app/ReturningPlayer.h"

namespace gravetap::tests {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::Character;

// Plays the game, stops it, starts it again after a chosen time away and compares what came back
// with what was noted before. ReturningPlayer owns the clock, the saves and the running game; the
// helpers copy defenders and zombie health into plain values that outlive a restart. Checks on
// restored state come before frames are run, because every frame lets the fight move on. The
// second scenario branches one save into several absences to compare their pay.
const engine::DateTime Start = engine::DateTime::FromCalendar(2024, 5, 1, 12);

/// What a defender is: its level, weapon and strength.
struct Fighter {
    Character character;
    int level;
    int weaponIndex;
    // Strengths are kept as full text, so a restored defender must match in every digit.
    std::string damage;
    std::string dps;

    friend bool operator==(const Fighter&, const Fighter&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a readable fighter
    // when a comparison fails.
    friend void PrintTo(const Fighter& fighter, std::ostream* out) {
        *out << static_cast<int>(fighter.character) << " level " << fighter.level << " weapon "
             << fighter.weaponIndex << " damage " << fighter.damage << " dps " << fighter.dps;
    }
};

// Lists purchased defenders only, in the collection's order, so comparing two lists also compares
// who was hired.
std::vector<Fighter> Hired(root::GameInstaller& game) {
    std::vector<Fighter> hired;
    for (combat::CharController* animal : game.GetCharacterCollection().Animals()) {
        if (animal->IsPurchased()) {
            hired.push_back({animal->GetCharacter(), animal->Model().Level(), animal->Model().WeaponIndex(),
                             animal->Damage().ToFullString(), animal->DPS().ToFullString()});
        }
    }
    return hired;
}

// Keeps the order of the live list, so an equal result means the same number of zombies with the
// same health in the same places.
std::vector<std::string> LiveHealth(root::GameInstaller& game) {
    std::vector<std::string> health;
    for (const zombies::Zombie* zombie : game.GetZombieManager().LiveZombies()) {
        health.push_back(zombie->HP().DebugToString());
    }
    return health;
}

/// Panda and Kitty hired and levelled, a wave fought into.
void HireTwoAndFight(ReturningPlayer& player) {
    // The defenders load at the first frame, so the game runs a little before anyone is hired.
    player.Run(1.0);
    player.HireAndLevel(Character::Panda, 12);
    player.HireAndLevel(Character::Kitty, 5);
    player.Run(20.0);
}

TEST(ComebackScenario, AQuitAndARestartKeepTheDefendersTheWaveAndTheGold) {
    ReturningPlayer player(Start);
    HireTwoAndFight(player);
    const std::vector<Fighter> hired = Hired(player.Game());
    ASSERT_EQ(hired.size(), 2U);
    const int wave = player.Game().GetZombieManager().WaveNumber;
    const std::string gold = player.Game().GetProfileManager().Gold().DebugToString();
    const std::vector<std::string> live = LiveHealth(player.Game());
    ASSERT_FALSE(live.empty()) << "the wave is still fought";

    // No time passes while away, so no pay for absence can blur the comparison and the gold must
    // match exactly. The game is fetched again afterwards because a restart replaces it.
    player.ComeBackAfter(TimeSpan::Zero());
    root::GameInstaller& game = player.Game();
    EXPECT_EQ(game.GetZombieManager().WaveNumber, wave);
    EXPECT_EQ(game.GetProfileManager().Gold().DebugToString(), gold);
    EXPECT_EQ(LiveHealth(game), live) << "the saved zombies come back with the health they had";

    // Noted before any frame runs: a last shot later than this was fired after the restart and is
    // not a time restored from the save.
    const engine::DateTime back = player.clock.UtcNow();
    player.Run(1.0 / 60.0);  // the defenders load at the first frame
    EXPECT_EQ(Hired(game), hired);
    EXPECT_EQ(game.GetZombieManager().WaveNumber, wave) << "the saved wave resumes, no number spent";
    player.Run(15.0);
    for (const Character animal : {Character::Panda, Character::Kitty}) {
        EXPECT_GT(game.GetCharacterCollection().Find(animal)->Model().LastShotTime(), back)
            << static_cast<int>(animal) << " shoots again";
    }
    EXPECT_GT(game.GetProfileManager().Gold(), InfInt(gold)) << "their hits pay";
}

TEST(ComebackScenario, HoursAwayPastTheFirstBossPayWavesAndThreeDaysAtMost) {
    ReturningPlayer player(Start);
    HireTwoAndFight(player);
    player.HireAndLevel(Character::Lizard, 20);
    player.HireAndLevel(Character::Racoon, 20);
    ASSERT_TRUE(player.PlayPastTheFirstBoss(900.0)) << "past the first boss";
    player.Session().Pause(true);  // writes everything; the copies below start from here
    player.Session().Pause(false);

    const int waveBefore = player.Game().GetZombieManager().WaveNumber;
    const InfInt goldBefore(player.Game().GetProfileManager().Gold());
    struct Away {
        int wave;
        std::string gold;
    };
    std::vector<Away> aways;
    // Every absence starts from its own copy of the same save at the same clock time, so the
    // results differ only by the time away.
    for (const TimeSpan span : {TimeSpan::FromHours(5), TimeSpan::FromDays(3), TimeSpan::FromDays(5)}) {
        ReturningPlayer copy(player.clock.UtcNow());
        // Overwriting is allowed because the new player's folder may already hold files of the
        // same names.
        std::filesystem::copy(
            player.saves.Path(), copy.saves.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        copy.ComeBackAfter(span);
        copy.Run(1.0 / 60.0);  // the late start pays the time away
        aways.push_back({copy.Game().GetZombieManager().WaveNumber,
                         copy.Game().GetProfileManager().Gold().ToFullString()});
    }

    // The margin of one means that merely moving on to the next wave is not enough.
    EXPECT_GT(aways[0].wave, waveBefore + 1) << "five hours pass waves";
    EXPECT_GT(InfInt(aways[0].gold), goldBefore);
    // The longer absence may end on the same wave, but it must still bring more gold.
    EXPECT_GE(aways[1].wave, aways[0].wave);
    EXPECT_GT(InfInt(aways[1].gold), InfInt(aways[0].gold));
    // Both the wave and the gold must be identical, which shows that time beyond the third day
    // adds nothing.
    EXPECT_EQ(aways[2].wave, aways[1].wave) << "five days pay what three do";
    EXPECT_EQ(aways[2].gold, aways[1].gold);
}

}  // namespace
}  // namespace gravetap::tests
