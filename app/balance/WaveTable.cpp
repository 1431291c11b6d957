// Each wave starts on an empty field so that its live records are exactly its own zombies; the
// generator carries its decade, counts and unlocked types from one wave to the next as in play.
#include "app/balance/WaveTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "game/config/PuzzleConfigAsset.h"
#include "game/config/ZombieConfig.h"
#include "game/root/GameInstaller.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/Zombie.h"

namespace gravetap::app {
namespace {

// Steps a game's wave generator forward, records what each wave holds and prints the rows.
// Generate clears the field to bring on the next wave, then reads its health, its live zombies and
// whatever the configuration sets for that number. TypeCounts and BossType reduce the live records
// to text. The game passed in is changed: a second Generate on it carries on from the wave
// reached. WriteText and WriteCsv only read the finished rows.
std::string TypeCounts(std::span<zombies::Zombie* const> records) {
    std::vector<std::pair<shared::ZombieType, int>> counts;
    for (const zombies::Zombie* zombie : records) {
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [&](const auto& entry) { return entry.first == zombie->Type(); });
        if (found == counts.end()) {
            counts.emplace_back(zombie->Type(), 1);
        } else {
            ++found->second;
        }
    }
    // Most first, so the main type leads and the mix reads the same from wave to wave.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        // Equal counts fall back to the order of the enum's values. Each type has one entry, so no
        // two compare equal and the order is fully settled.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::string text;
    for (const auto& [type, count] : counts) {
        text += fmt::format("{}{} {}", text.empty() ? "" : "; ", engine::EnumName(type), count);
    }
    return text;
}

// Names the first boss among the records; a further one would not show. The result is empty
// without a boss, and Generate tests for that when it chooses the row's kind.
std::string BossType(std::span<zombies::Zombie* const> records) {
    const auto boss = std::find_if(records.begin(), records.end(),
                                   [](const zombies::Zombie* zombie) { return zombie->IsBoss(); });
    return boss == records.end() ? std::string() : engine::EnumName((*boss)->Type());
}

// Text with a comma, quote or line feed is wrapped in quotes and its own quotes are doubled: a"b,c
// becomes "a""b,c". The "; " that TypeCounts puts between types forces no quoting.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

const char* WaveKindName(WaveKind kind) noexcept {
    switch (kind) {
        case WaveKind::Boss:
            return "boss";
        case WaveKind::Custom:
            return "custom";
        case WaveKind::Ordinary:
            break;
    }
    return "ordinary";
}

WaveTable WaveTable::Generate(root::GameInstaller& game, int count) {
    waves::ZombieManager& generator = game.GetZombieManager();
    const config::ZombieConfig& zombieConfig = game.GetZombieConfig();
    const config::PuzzleConfigAsset& puzzles = game.GetPuzzleConfig();
    WaveTable table;
    table._unmatchedDamagePercent = zombieConfig.zombieResistDamagePercent;
    // The clamp shapes only the reservation, where a negative count would turn into a huge size_t.
    // The loop goes by `count` itself and does not run for a negative one.
    table._rows.reserve(static_cast<std::size_t>(std::clamp(count, 0, MaxWaves)));
    for (int i = 0; i < count; ++i) {
        const int before = generator.WaveNumber;
        generator.OnDebugRemoveZombies();
        // Removing the zombies has to start exactly one new wave. If the number stayed or jumped,
        // rows would repeat or skip waves, so the table is given up instead.
        if (generator.WaveNumber != before + 1) {
            throw std::runtime_error(fmt::format("the wave generator did not start wave {}", before + 1));
        }
        WaveRow row;
        row.wave = generator.WaveNumber;
        row.health.Set(generator.CurrentWaveHP());
        const auto records = generator.LiveZombies();
        row.zombies = static_cast<int>(records.size());
        row.zombieTypes = TypeCounts(records);
        row.bossType = BossType(records);
        // A null result here, or from the puzzle lookup below, leaves the row's text empty.
        if (const config::CustomWaveSettings* custom = zombieConfig.GetCustomWaveSettings(row.wave)) {
            row.event = fmt::format("{} {}", engine::EnumName(custom->waveEvent),
                                    engine::EnumName(custom->zombieType));
        }
        if (const config::PuzzleEvent* parts = puzzles.GetPuzzleEvent(row.wave)) {
            row.reward = fmt::format("{} {}", parts->count, parts->id);
        }
        // A boss outranks a custom event: a wave with both is marked Boss, and its event text
        // still stays in the row.
        row.kind = !row.bossType.empty() ? WaveKind::Boss
                   : !row.event.empty()  ? WaveKind::Custom
                                         : WaveKind::Ordinary;
        table._rows.push_back(std::move(row));
    }
    return table;
}

void WaveTable::WriteText(std::ostream& out) const {
    out << fmt::format("A zombie takes {}% of a hit whose damage type it does not match.\n",
                       _unmatchedDamagePercent);
    // These widths repeat those of the row format below and must change with them, or the headings
    // leave their columns. They are minimums: longer text is not cut but pushes the rest of its
    // line to the right.
    out << fmt::format("{:>6}  {:<8}  {:>12}  {:>7}  {:<8}  {:<26}  {:<17}  {}\n", "wave", "kind", "health",
                       "zombies", "boss", "event", "reward", "types");
    for (const WaveRow& row : _rows) {
        const std::string line = fmt::format(
            "{:>6}  {:<8}  {:>12}  {:>7}  {:<8}  {:<26}  {:<17}  {}", row.wave, WaveKindName(row.kind),
            row.health.ToString(), row.zombies, row.bossType, row.event, row.reward, row.zombieTypes);
        // Empty columns at the end would leave their padding behind as trailing spaces.
        out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
    }
}

void WaveTable::WriteCsv(std::ostream& out) const {
    out << "wave,kind,health,zombies,zombie_types,boss_type,unmatched_damage_percent,event,reward\n";
    for (const WaveRow& row : _rows) {
        // The field order must match the header line above. The damage percentage belongs to the
        // whole table and is repeated on each row.
        out << row.wave << ',' << WaveKindName(row.kind) << ',' << row.health.ToFullString() << ','
            << row.zombies << ',' << CsvField(row.zombieTypes) << ',' << CsvField(row.bossType) << ','
            << _unmatchedDamagePercent << ',' << CsvField(row.event) << ',' << CsvField(row.reward) << '\n';
    }
}

}  // namespace gravetap::app
