// Reads puzzles.json and refuses a table the collection cannot run with: a grade missing or listed
// twice, a part count no grid can show, a factor that would lower damage, an event that grants nothing.
#include "game/config/PuzzleConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace gravetap::config {

namespace {

using engine::ConfigReader;

// Builds the grade table and the wave gifts from one JSON object and then answers lookups in them.
// Load opens the file and Read runs ReadLevels and ReadEvents, which check entries one by one and
// use a set to catch repeats. Only then does the constructor take over both vectors; it checks
// nothing itself, so tables built directly or changed through the editing helpers bypass these
// rules. Both lookups scan from the front and return the first match.
constexpr std::size_t GradeCount = engine::EnumTraits<shared::PuzzleLevel>::Entries.size();

std::vector<PuzzleLevelData> ReadLevels(const ConfigReader& reader) {
    const std::size_t count = reader.ArraySize("puzzleLevels");
    std::vector<PuzzleLevelData> levels;
    levels.reserve(count);
    std::set<shared::PuzzleLevel> listed;
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigReader item = reader.Item("puzzleLevels", i);
        PuzzleLevelData level;
        level.level = item.ReadEnum<shared::PuzzleLevel>("level");
        // The second member of insert's result is false when the grade was in the set already, so
        // one call both tests and records it.
        if (!listed.insert(level.level).second) {
            item.Fail("level", fmt::format("{} has an entry already", engine::EnumName(level.level)));
        }
        level.partsCountToOpen = item.ReadIntAtLeast("partsCountToOpen", 1);
        // The limit itself is allowed: 16 parts pass, 17 fail.
        if (level.partsCountToOpen > PuzzleConfigAsset::MaxPartsCountToOpen) {
            item.Fail("partsCountToOpen",
                      fmt::format("must be at most {} (the largest part grid), found {}",
                                  PuzzleConfigAsset::MaxPartsCountToOpen, level.partsCountToOpen));
        }
        // A factor below one would make a higher grade weaker than no grade.
        level.damageMultiplier = item.ReadIntAtLeast("damageMultiplier", 1);
        item.WarnUnreadKeys();
        levels.push_back(level);
    }
    // Repeats were refused above, so the set holds one element per table entry and a size equal to
    // GradeCount means no grade is missing. The loop inside only finds the first absent grade, so
    // that the error can name it.
    if (listed.size() != GradeCount) {
        for (const auto& entry : engine::EnumTraits<shared::PuzzleLevel>::Entries) {
            if (!listed.contains(entry.value)) {
                reader.Fail("puzzleLevels", fmt::format("no entry for {}", entry.name));
            }
        }
    }
    return levels;
}

// Keeps the events in the order they are authored; they need not be sorted by wave.
std::vector<PuzzleEvent> ReadEvents(const ConfigReader& reader, const CharacterConfigAsset& characters) {
    const std::size_t count = reader.ArraySize("puzzleEvents");
    std::vector<PuzzleEvent> events;
    events.reserve(count);
    std::set<int> waves;
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigReader item = reader.Item("puzzleEvents", i);
        PuzzleEvent event;
        event.waveNumber = item.ReadIntAtLeast("waveNumber", 1);
        // Only the first event of a wave is ever given.
        if (!waves.insert(event.waveNumber).second) {
            item.Fail("waveNumber", fmt::format("wave {} has an event already", event.waveNumber));
        }
        event.id = item.ReadString("id");
        // Character::All stands here for an id that belongs to no single defender, so it is
        // refused rather than taken as a gift to everyone.
        if (characters.GetPuzzleCharacter(event.id) == shared::Character::All) {
            item.Fail("id", fmt::format("\"{}\" is no defender's collection item", event.id));
        }
        // There is no upper limit, because parts beyond one grade run on into the next.
        event.count = item.ReadIntAtLeast("count", 1);
        item.WarnUnreadKeys();
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace

PuzzleConfigAsset::PuzzleConfigAsset(std::vector<PuzzleLevelData> levels, std::vector<PuzzleEvent> events)
    : _puzzleLevels(std::move(levels)), _puzzleEvents(std::move(events)) {}

PuzzleConfigAsset PuzzleConfigAsset::Load(const std::filesystem::path& configFolder,
                                          const CharacterConfigAsset& characters) {
    return Read(ConfigReader::FromFile(configFolder / FileName), characters);
}

PuzzleConfigAsset PuzzleConfigAsset::Read(const ConfigReader& reader,
                                          const CharacterConfigAsset& characters) {
    // Grades are read before events, so when both tables have errors the one in the grades is
    // reported.
    std::vector<PuzzleLevelData> levels = ReadLevels(reader);
    std::vector<PuzzleEvent> events = ReadEvents(reader, characters);
    reader.WarnUnreadKeys();
    return PuzzleConfigAsset(std::move(levels), std::move(events));
}

// Hands out a copy, which stays valid when the table is edited later.
std::optional<PuzzleLevelData> PuzzleConfigAsset::GetData(shared::PuzzleLevel level) const {
    const auto found = std::find_if(_puzzleLevels.begin(), _puzzleLevels.end(),
                                    [level](const PuzzleLevelData& data) { return data.level == level; });
    if (found == _puzzleLevels.end()) {
        return std::nullopt;
    }
    return *found;
}

const PuzzleEvent* PuzzleConfigAsset::GetPuzzleEvent(int waveNumber) const {
    const auto found =
        std::find_if(_puzzleEvents.begin(), _puzzleEvents.end(),
                     [waveNumber](const PuzzleEvent& event) { return event.waveNumber == waveNumber; });
    // The pointer leads into the vector itself: adding or clearing events can leave it dangling,
    // so it should not be kept across such calls.
    return found == _puzzleEvents.end() ? nullptr : &*found;
}

}  // namespace gravetap::config
