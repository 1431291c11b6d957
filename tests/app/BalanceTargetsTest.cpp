// The shipped balance measured by the built-in player: a new player who taps hires within a minute,
// beats the first boss after five to ten minutes, reaches the first night within its first hour and
// never waits twenty minutes for a new wave, hire or upgrade; an hour away never pays more than the
// same hour played; the defenders' first weapons are not all of one damage type. Runs of the whole
// game for most of an hour each, so the sanitizer build, many times slower, skips them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/sim/SimCommand.h"
#include "engine/enums/EnumNames.h"
#include "engine/time/TimeSpan.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/CustomWaveSettings.h"
#include "game/config/ZombieConfig.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "game/waves/ZombieManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ReturningPlayer.h"
#include "tests/app/SimCsv.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

using shared::Character;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif
constexpr const char* SanitizedSkip = "most of an hour of play per seed: the release build measures the balance";

/// The longest time between two rows with a new wave, hire or upgrade.
double LongestStall(const SimResult& result) {
    double longest = 0.0;
    double lastProgress = 0.0;
    for (std::size_t index = 1; index < result.rows.size(); ++index) {
        const SimRow& before = result.rows[index - 1];
        const SimRow& row = result.rows[index];
        longest = std::max(longest, row.time - lastProgress);
        if (row.wave > before.wave || row.hired > before.hired || row.upgrades > before.upgrades) {
            lastProgress = row.time;
        }
    }
    return longest;
}

TEST(BalanceTargets, ATappingNewPlayerHiresBeatsTheFirstBossAndReachesTheFirstNightInTime) {
    if (IsSanitized) {
        GTEST_SKIP() << SanitizedSkip;
    }
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        const SimResult result = RunShippedSim(ShippedSimOptions(45.0 * 60.0, seed));
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const SimRow* hire = FirstEvent(result, "hire");
        const SimRow* boss = FirstEvent(result, "boss_won");
        const SimRow* night = FirstEvent(result, "night");
        ASSERT_NE(hire, nullptr);
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(night, nullptr) << result.table;
        EXPECT_LE(hire->time, 60.0) << "the first hire";
        EXPECT_GE(boss->time, 5.0 * 60.0) << "the first boss beaten";
        EXPECT_LE(boss->time, 10.0 * 60.0) << "the first boss beaten";
        EXPECT_GE(night->time, 30.0 * 60.0) << "the first night";
        EXPECT_LE(night->time, 60.0 * 60.0) << "the first night";
        EXPECT_LT(LongestStall(result), 20.0 * 60.0) << result.table;
    }
}

TEST(BalanceTargets, AnHourAwayPaysNoMoreThanTheSameHourPlayed) {
    if (IsSanitized) {
        GTEST_SKIP() << SanitizedSkip;
    }
    // A player a few decades in, the defenders of the first night hired and levelled.
    ReturningPlayer player(engine::DateTime::FromCalendar(2024, 5, 1, 12));
    player.Run(1.0);
    for (const Character animal : {Character::Panda, Character::Kitty, Character::Lizard, Character::Racoon}) {
        player.HireAndLevel(animal, 40);
    }
    ASSERT_TRUE(player.PlayPastTheFirstBoss(900.0));
    player.Run(60.0);
    player.Session().Quit();
    const engine::DateTime left = player.clock.UtcNow();
    TempFolder copy;
    std::filesystem::copy(player.saves.Path(), copy.Path(), std::filesystem::copy_options::recursive);

    // Away: the next start pays the hour.
    player.ComeBackAfter(engine::TimeSpan::FromHours(1.0));
    player.Run(1.0);
    const int awayWave = player.Game().GetZombieManager().WaveNumber;
    const double awayGold = player.Game().GetProfileManager().Gold().ToDouble();

    // Played: the same hour from the same saves by a player who neither taps nor buys.
    app::SimOptions options = ShippedSimOptions(3600.0, 7);
    options.profileDir = copy.Path();
    options.startUnixMilliseconds = left.ToUnixMilliseconds();
    options.strategy = app::SimStrategyKind::Idle;
    options.tapsPerSecond = 0.0;
    const SimResult played = RunShippedSim(options);
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    int playedWave = 0;
    for (const SimRow& row : played.rows) {
        playedWave = std::max(playedWave, row.wave);
    }
    const int leftAtWave = played.rows.front().wave;
    EXPECT_GT(awayWave, leftAtWave) << "the hour away pays some waves";
    EXPECT_LE(awayWave, playedWave) << "left at wave " << leftAtWave;
    EXPECT_LE(awayGold, played.rows.back().gold) << "left at wave " << leftAtWave;
}

TEST(BalanceTargets, TheDefendersFirstWeaponsAreNotAllOfOneDamageType) {
    HeadlessGame game;
    const config::CharacterConfigAsset& characters = game.session.Game().GetCharacterConfig();
    std::set<std::string> kinds;
    for (const Character animal : {Character::Panda, Character::Kitty, Character::Lizard, Character::Racoon,
                                   Character::Pig, Character::Hedgehog, Character::Squirrel, Character::Mole}) {
        kinds.insert(engine::EnumName(characters.GetCharacterData(animal).Weapons().front().damageType));
    }
    EXPECT_GE(kinds.size(), 2U) << "a boss of any one type resists them all";
    std::string firstBoss;
    for (const config::CustomWaveSettings& wave : game.session.Game().GetZombieConfig().AllCustomWaveSettings()) {
        if (wave.waveEvent == config::ZombieWaveEvent::FirstBoss) {
            firstBoss = engine::EnumName(wave.zombieType);
        }
    }
    EXPECT_TRUE(kinds.contains(firstBoss)) << "some first weapon matches the first boss, a " << firstBoss;
}

}  // namespace
}  // namespace gravetap::tests
