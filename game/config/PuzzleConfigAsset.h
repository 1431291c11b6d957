// The collection's authored data: the grade table (parts and damage factor of every grade) and the
// puzzle events tied to wave numbers.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/PuzzleEvent.h"
#include "game/config/PuzzleLevelData.h"

namespace gravetap::config {

class PuzzleConfigAsset {
public:
    static constexpr const char* FileName = "puzzles.json";
    /// The largest part grid the arsenal draws (4 × 4).
    static constexpr int MaxPartsCountToOpen = 16;

    PuzzleConfigAsset() = default;
    PuzzleConfigAsset(std::vector<PuzzleLevelData> levels, std::vector<PuzzleEvent> events);

    /// Reads configFolder/puzzles.json; events must name items of `characters`. Throws
    /// engine::ConfigError naming the file and the field.
    [[nodiscard]] static PuzzleConfigAsset Load(const std::filesystem::path& configFolder,
                                                const CharacterConfigAsset& characters);
    [[nodiscard]] static PuzzleConfigAsset Read(const engine::ConfigReader& reader,
                                                const CharacterConfigAsset& characters);

    /// The first entry of that grade; none when the table lacks it (a loaded table never does).
    [[nodiscard]] std::optional<PuzzleLevelData> GetData(shared::PuzzleLevel level) const;
    /// The first event of that wave, if any.
    [[nodiscard]] const PuzzleEvent* GetPuzzleEvent(int waveNumber) const;

    [[nodiscard]] const std::vector<PuzzleLevelData>& PuzzleLevels() const noexcept { return _puzzleLevels; }
    [[nodiscard]] const std::vector<PuzzleEvent>& PuzzleEvents() const noexcept { return _puzzleEvents; }

    // Editing helpers for tests and tools.
    void AddPuzzleLevel(const PuzzleLevelData& level) { _puzzleLevels.push_back(level); }
    void ClearPuzzleLevels() noexcept { _puzzleLevels.clear(); }
    void AddPuzzleEvent(const PuzzleEvent& event) { _puzzleEvents.push_back(event); }
    void ClearEvents() noexcept { _puzzleEvents.clear(); }

private:
    std::vector<PuzzleLevelData> _puzzleLevels;
    std::vector<PuzzleEvent> _puzzleEvents;
};

}  // namespace gravetap::config
