// Days of play in hours: every simulated hour the game runs a little, is quit (everything written)
// and started again an hour later, so that each start pays the hour away. Across all of it no
// amount goes negative, the zombie pools hold exactly what the field and the waves use, and the
// heap does not grow from day to day.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "engine/logging/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"
#include "tests/app/ReturningPlayer.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator keeps the heap there; its runtime exports this count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gravetap::tests {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::Character;

/// Bytes the heap holds now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(Soak, DaysOfHourlyRestartsKeepTheAmountsThePoolsAndTheHeap) {
    const spdlog::level::level_enum level = engine::Log::Logger().level();
    engine::Log::SetLevel(spdlog::level::warn);
    ReturningPlayer player(engine::DateTime::FromCalendar(2024, 5, 1, 12));
    player.Run(1.0);
    player.HireAndLevel(Character::Panda, 12);
    player.HireAndLevel(Character::Kitty, 5);
    player.HireAndLevel(Character::Lizard, 20);
    const int firstBoss = player.Game().GetGameConfig().waveSettings.firstBossWaveNumber;
    ASSERT_TRUE(player.PlayPastTheFirstBoss(900.0)) << "past the first boss, time away pays";

    constexpr int Days = 3;
    constexpr double PlayedSeconds = 2.0;
    constexpr Character Hired[] = {Character::Panda, Character::Kitty, Character::Lizard};
    const int waveBefore = player.Game().GetZombieManager().WaveNumber;
    int levelsBought = 0;
    std::size_t heapAfterTheFirstDay = 0;
    for (int hour = 0; hour < Days * 24; ++hour) {
        SCOPED_TRACE(testing::Message() << "hour " << hour);
        player.ComeBackAfter(TimeSpan::FromHours(1) - TimeSpan::FromSeconds(PlayedSeconds));
        player.Run(PlayedSeconds);
        if (hour % 6 == 5) {
            for (const Character animal : Hired) {
                levelsBought += player.LevelUpWithTheGold(animal, 5);
            }
        }

        root::GameInstaller& game = player.Game();
        const save::ProfileManager& profile = game.GetProfileManager();
        ASSERT_FALSE(profile.Gold().IsNegative()) << profile.Gold().DebugToString();
        ASSERT_FALSE(profile.Medals().IsNegative()) << profile.Medals().DebugToString();
        ASSERT_GE(profile.Gasoline(), 0);
        const waves::ZombieManager& waves = game.GetZombieManager();
        ASSERT_GE(waves.WaveNumber, firstBoss)
            << "a lost wave goes back to a decade's start, never before the boss";
        // Every zombie object out of its pool is on the field; every record out of its pool is in a
        // wave or waits at the spawner.
        const zombies::ZombiePool& pool = game.GetZombiePool();
        const int live = static_cast<int>(waves.LiveZombies().size());
        const int queued = static_cast<int>(game.GetZombieFactory().QueuedCount());
        ASSERT_EQ(pool.ControllersActive(), game.GetZombieCollection().Count());
        ASSERT_GE(pool.ModelsActive(), live);
        ASSERT_LE(pool.ModelsActive(), live + queued);
        if (hour == 23) {
            heapAfterTheFirstDay = HeapInUse();
        }
    }
    EXPECT_GT(player.Game().GetZombieManager().WaveNumber, waveBefore) << "the days moved the waves on";
    EXPECT_GT(levelsBought, 0) << "the hours paid for levels";
    // Sessions come and go every hour; what one leaves behind would add up over the days.
    EXPECT_LT(HeapInUse(), heapAfterTheFirstDay + 64 * 1024)
        << heapAfterTheFirstDay << " bytes after a day, " << HeapInUse() << " at the end";
    engine::Log::SetLevel(level);
}

}  // namespace
}  // namespace gravetap::tests
