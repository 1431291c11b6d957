// One collection item: a weapon or a piece of equipment, its grade and the parts of the next grade
// collected so far. Every grade change raises PuzzleUpgradedSignal.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/config/PuzzleConfigAsset.h"
#include "game/config/PuzzleLevelData.h"
#include "game/progression/PuzzleType.h"
#include "game/shared/Signals.h"

namespace gravetap::progression {

class PuzzleItem {
public:
    class Factory {
    public:
        Factory(const config::PuzzleConfigAsset& config, shared::Signals& signals) noexcept
            : _config(config), _signals(signals) {}

        /// An item at `level` with the grade table's data for it and the grade above.
        [[nodiscard]] std::unique_ptr<PuzzleItem> Create(std::string id, shared::PuzzleLevel level,
                                                         PuzzleType type) const;

    private:
        const config::PuzzleConfigAsset& _config;
        shared::Signals& _signals;
    };

    PuzzleItem(const PuzzleItem&) = delete;
    PuzzleItem& operator=(const PuzzleItem&) = delete;

    [[nodiscard]] const std::string& Id() const noexcept { return _id; }
    [[nodiscard]] PuzzleType Type() const noexcept { return _puzzleType; }
    [[nodiscard]] const config::PuzzleLevelData& CurrentLevelData() const noexcept {
        return _currentLevelData;
    }
    [[nodiscard]] shared::PuzzleLevel Level() const noexcept { return _currentLevelData.level; }
    /// None at Diamond.
    [[nodiscard]] const std::optional<config::PuzzleLevelData>& NextLevelData() const noexcept {
        return _nextLevelData;
    }
    [[nodiscard]] const std::vector<int>& UnopenedParts() const noexcept { return _unopenedParts; }
    [[nodiscard]] const std::vector<int>& OpenedParts() const noexcept { return _openedParts; }
    [[nodiscard]] bool HasOpenedPart(int part) const noexcept;

    /// Collects an unopened part, raising the grade once none is left. A part that is not unopened
    /// (a duplicate, or any part at Diamond) changes nothing and gives false.
    bool AddPart(int part);
    /// The next grade becomes the current one, its parts all unopened; nothing at Diamond.
    void Upgrade();
    /// Goes to `level` directly (the cheats), its next grade's parts all unopened.
    void SetLevel(shared::PuzzleLevel level);

    [[nodiscard]] nlohmann::json Serialize() const;
    /// Takes the grade and parts of a saved entry; id and type stay the item's own. Throws
    /// std::runtime_error, changing nothing, for an entry that cannot be used (an unknown grade, a
    /// list that is not an array). Parts out of range, repeated or missing are mended; what was mended
    /// is returned as text, empty when the entry was sound.
    std::string Deserialize(const nlohmann::json& saved);
    void DebugLog() const;

private:
    PuzzleItem(const config::PuzzleConfigAsset& config, shared::Signals& signals, std::string id,
               PuzzleType type);

    [[nodiscard]] config::PuzzleLevelData LevelData(shared::PuzzleLevel level) const;
    [[nodiscard]] std::optional<config::PuzzleLevelData> LevelAbove(shared::PuzzleLevel level) const;
    /// Current grade `level`, parts of the next grade all unopened; raises no signal.
    void EnterLevel(shared::PuzzleLevel level);

    const config::PuzzleConfigAsset& _config;
    shared::Signals& _signals;
    std::string _id;
    PuzzleType _puzzleType = PuzzleType::Unknown;
    config::PuzzleLevelData _currentLevelData;
    std::optional<config::PuzzleLevelData> _nextLevelData;
    std::vector<int> _unopenedParts;
    std::vector<int> _openedParts;
};

}  // namespace gravetap::progression
