// The wave table is read off the game's own generator: health, zombies, bosses, the authored custom
// waves and the parts a wave grants, for the shipped data of a fresh profile.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance/WaveTable.h"
#include "engine/enums/EnumNames.h"
#include "game/config/GameConfig.h"
#include "game/config/PuzzleConfigAsset.h"
#include "game/config/ZombieConfig.h"
#include "game/waves/ZombieManager.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Checks the rows of `WaveTable::Generate` against the configs and the `ZombieManager` of the same
// running session, so the expectations follow the shipped data instead of numbers copied into the
// tests. The fixture owns that session, and the tests reach settings and generator through it. Row
// checks go from a wave's number to its health, kind, types, event and reward; the writer checks
// then look for the last row's values in the CSV and the text. This helper supports the row checks
// by adding up the counts in a cell of entries parted by semicolons, each ending in its count.
int SumOfTypeCounts(const std::string& types) {
    int sum = 0;
    std::istringstream parts(types);
    for (std::string part; std::getline(parts, part, ';');) {
        // The count is what follows the last space, so "X 12" gives "12". Without a space, npos +
        // 1 wraps to 0 and the whole entry is taken.
        const std::string count = part.substr(part.find_last_of(' ') + 1);
        // On text that is no number, `from_chars` leaves `value` alone, so it must start at 0;
        // such an entry adds nothing to the sum.
        int value = 0;
        std::from_chars(count.data(), count.data() + count.size(), value);
        sum += value;
    }
    return sum;
}

class WaveTableTest : public ::testing::Test {
protected:
    const config::WaveSetting& Waves() { return game.session.Game().GetGameConfig().waveSettings; }
    waves::ZombieManager& Generator() { return game.session.Game().GetZombieManager(); }

    // googletest builds a new fixture object for each test, so a change to this session's
    // generator, such as starting time travel, stays within one test.
    tests::HeadlessGame game;
};

TEST_F(WaveTableTest, RowsFollowTheGeneratorThroughBossWaves) {
    constexpr int Count = 45;
    const WaveTable table = WaveTable::Generate(game.session.Game(), Count);
    // Has to be an ASSERT: the code below indexes rows directly and would read past the end of a
    // shorter table.
    ASSERT_EQ(table.Rows().size(), std::size_t{Count});
    const config::WaveSetting& settings = Waves();
    EXPECT_EQ(table.Rows()[0].health.ToFullString(), std::to_string(settings.firstWaveHP));
    for (const WaveRow& row : table.Rows()) {
        SCOPED_TRACE("wave " + std::to_string(row.wave));
        // The rows lie contiguously, so the distance from the first row is the index. Index 0 must
        // carry wave `startWave + 1`, with no gaps after it.
        EXPECT_EQ(row.wave, static_cast<int>(&row - table.Rows().data()) + settings.startWave + 1);
        EXPECT_EQ(SumOfTypeCounts(row.zombieTypes), row.zombies) << row.zombieTypes;
        const bool isBossWave =
            row.wave >= settings.firstBossWaveNumber && row.wave % settings.bossPeriod == 0;
        EXPECT_EQ(row.kind == WaveKind::Boss, isBossWave);
        if (isBossWave) {
            EXPECT_EQ(row.zombies, 1);
            // The generator is asked after the whole table has been made, so all boss rows are
            // held to the one main type it reports now.
            EXPECT_EQ(row.bossType, engine::EnumName(Generator().CurrentMainZombieType()));
        } else {
            EXPECT_EQ(row.bossType, "");
        }
        if (row.wave >= settings.firstBossWaveNumber) {
            // From the first boss on, play and the closed form (offline time, rewinds) must agree.
            EXPECT_EQ(row.health.ToFullString(), Generator().CalculateWaveHP(row.wave).ToFullString());
        }
    }
    // Each boss is the one before it times the multiplier; the wave after it shares its health.
    const auto& boss = table.Rows()[static_cast<std::size_t>(settings.firstBossWaveNumber - 1)];
    // Wave n sits at index n - 1, which holds while `startWave` is 0. With a first boss at 10 and
    // a period of 5, the two bosses would be at indices 9 and 14.
    const auto& nextBoss =
        table.Rows()[static_cast<std::size_t>(settings.firstBossWaveNumber + settings.bossPeriod - 1)];
    // The health is copied into a separate number first, because `Multiply` works in place and the
    // row must stay as it was.
    bignum::InfInt expected;
    expected.Set(boss.health).Multiply(settings.bossHPMultiplier);
    EXPECT_EQ(nextBoss.health.ToFullString(), expected.ToFullString());
    EXPECT_EQ(table.Rows()[static_cast<std::size_t>(settings.firstBossWaveNumber)].health.ToFullString(),
              boss.health.ToFullString());
}

TEST_F(WaveTableTest, CustomWavesAndRewardsComeFromTheAuthoredData) {
    constexpr int Count = 40;
    const WaveTable table = WaveTable::Generate(game.session.Game(), Count);
    const config::ZombieConfig& zombies = game.session.Game().GetZombieConfig();
    const config::PuzzleConfigAsset& puzzles = game.session.Game().GetPuzzleConfig();
    EXPECT_EQ(table.UnmatchedDamagePercent(), zombies.zombieResistDamagePercent);
    // Counts the authored waves met, so that the test can't pass by never entering the custom
    // branch.
    int customSeen = 0;
    for (const WaveRow& row : table.Rows()) {
        SCOPED_TRACE("wave " + std::to_string(row.wave));
        const config::CustomWaveSettings* custom = zombies.GetCustomWaveSettings(row.wave);
        if (custom != nullptr) {
            ++customSeen;
            EXPECT_EQ(row.event,
                      engine::EnumName(custom->waveEvent) + " " + engine::EnumName(custom->zombieType));
            // An authored wave may still be a boss wave, so the kind is only required not to be
            // ordinary.
            EXPECT_NE(row.kind, WaveKind::Ordinary);
            if (custom->waveEvent == config::ZombieWaveEvent::CustomWave) {
                // An extra wave of the authored type: every zombie is of it.
                EXPECT_EQ(row.zombieTypes,
                          engine::EnumName(custom->zombieType) + " " + std::to_string(row.zombies));
            }
        } else {
            EXPECT_EQ(row.event, "");
            EXPECT_NE(row.kind, WaveKind::Custom);
        }
        const config::PuzzleEvent* parts = puzzles.GetPuzzleEvent(row.wave);
        EXPECT_EQ(row.reward, parts == nullptr ? "" : std::to_string(parts->count) + " " + parts->id);
    }
    EXPECT_GT(customSeen, 0) << "the shipped data has custom waves in its first decades";
}

TEST_F(WaveTableTest, CsvKeepsEveryDigitOfFarWaves) {
    const WaveTable table = WaveTable::Generate(game.session.Game(), 300);
    std::ostringstream csv;
    table.WriteCsv(csv);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "wave,kind,health,zombies,zombie_types,boss_type,unmatched_damage_percent,event,reward");
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), std::size_t{300});
    const std::string& last = rows.back();
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test.
    EXPECT_EQ(last.rfind("300,boss,", 0), 0U) << last;
    EXPECT_NE(last.find(table.Rows().back().health.ToFullString()), std::string::npos);
    // The largest unsigned 64-bit value has 20 digits, so a longer number can't have passed
    // through a 64-bit integer on its way to the CSV.
    EXPECT_GT(table.Rows().back().health.ToFullString().size(), std::size_t{20});

    std::ostringstream text;
    table.WriteText(text);
    // The text form shows health in the display notation, unlike the CSV, which writes it in full.
    EXPECT_NE(text.str().find(table.Rows().back().health.ToString()), std::string::npos);
}

TEST_F(WaveTableTest, RefusedWaveIsAnErrorNotASilentRow) {
    // Time travel puts the generator in a state where it refuses waves; `Generate` must then throw
    // instead of returning a table.
    Generator().OnStartTimeTravel();
    EXPECT_THROW(static_cast<void>(WaveTable::Generate(game.session.Game(), 3)), std::runtime_error);
}

}  // namespace
}  // namespace gravetap::app
