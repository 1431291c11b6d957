// The puzzle collection: every weapon and equipment item of the defenders, the unopened gift boxes,
// the draws that open them, the puzzle events of the waves and the save file "puzzles.json".
#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/random/IRandom.h"
#include "engine/signals/Connection.h"
#include "game/combat/IPuzzleGrades.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/PuzzleConfigAsset.h"
#include "game/progression/IBoxReveal.h"
#include "game/progression/IContentUnlockCheat.h"
#include "game/progression/IGiftBoxes.h"
#include "game/progression/OpenedBox.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzlePart.h"
#include "game/save/ProfileManager.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"

namespace gravetap::progression {

class PuzzleManager final : public save::SavableCollection,
                            public shared::IInitializable,
                            public shared::IDisposable,
                            public IGiftBoxes,
                            public combat::IPuzzleGrades {
public:
    static constexpr std::string_view FileName = "puzzles.json";
    /// The id of the placeholder an empty equipment slot shows.
    static constexpr std::string_view EmptyId = "Empty";

    struct Services {
        save::ProfileManager& profile;  ///< receives the gasoline of duplicates
        const config::CharacterConfigAsset& characters;
        const config::PuzzleConfigAsset& puzzles;
        const config::GameConfig& gameConfig;
        shared::Signals& signals;
        engine::IRandom& random;
        const IContentUnlockCheat* cheats = nullptr;  ///< none: nothing is unlocked by cheat
    };

    PuzzleManager(const engine::PersistentStorage& storage, const Services& services);

    /// Builds the new-game collection, reads the save over it and subscribes to the wave starts and
    /// the grade changes.
    void Initialize() override;
    void Dispose() override;

    /// The arsenal window, once it exists; null plays no reveal.
    void SetReveal(IBoxReveal* reveal) noexcept { _reveal = reveal; }

    // ---- boxes
    /// Adds boxes of one gift-box kind; another kind or a negative amount is logged and ignored.
    void AddBox(shared::UpgradeType kind, int amount) override;
    /// The night's reward: boxCountForNight ordinary boxes, and one more with thirdBoxProbability.
    /// Gives the number of boxes added.
    int AddNightBoxes();
    [[nodiscard]] int GetBoxCount() const noexcept;
    [[nodiscard]] int GetBoxCount(shared::UpgradeType kind) const noexcept;
    /// Opens one box, super boxes first, then weapon, equipment and ordinary ones. None without boxes.
    std::optional<OpenedBox> OpenBox();
    /// Opens one box of `kind`; none when there is no box of that kind.
    std::optional<OpenedBox> OpenBox(shared::UpgradeType kind);
    /// The draw for one box kind; none when the collection has nothing to draw from.
    [[nodiscard]] std::optional<PuzzlePart> GetPuzzlePart(shared::UpgradeType kind);

    // ---- items
    /// The item, the placeholder for "Empty", none for an id that names no item.
    [[nodiscard]] PuzzleItem* GetPuzzle(std::string_view id);
    [[nodiscard]] const PuzzleItem* GetPuzzle(std::string_view id) const;
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view id) const override;
    [[nodiscard]] const std::vector<PuzzleItem*>& GetWeaponPuzzles(shared::Character character) const;
    [[nodiscard]] const std::vector<PuzzleItem*>& GetEquipPuzzles(shared::Character character) const;
    [[nodiscard]] const std::vector<PuzzleItem*>& GetAllPuzzles() const noexcept { return _allPuzzlesList; }
    [[nodiscard]] int GetAllPuzzleCount() const noexcept { return static_cast<int>(_allPuzzlesList.size()); }
    [[nodiscard]] int GetPuzzleCountByType(shared::PuzzleLevel level) const noexcept;

    // The classification: ordinary items below Diamond (all, weapons, equipment), ordinary items at
    // Diamond, late-game items not yet released and unique items, which boxes never give.
    [[nodiscard]] const std::vector<PuzzleItem*>& OtherPuzzles() const noexcept { return _otherPuzzles; }
    [[nodiscard]] const std::vector<PuzzleItem*>& WeaponOtherPuzzles() const noexcept {
        return _weaponOtherPuzzles;
    }
    [[nodiscard]] const std::vector<PuzzleItem*>& EquipOtherPuzzles() const noexcept {
        return _equipOtherPuzzles;
    }
    [[nodiscard]] const std::vector<PuzzleItem*>& DiamondPuzzles() const noexcept { return _diamondPuzzles; }
    [[nodiscard]] const std::vector<PuzzleItem*>& SuperPuzzles() const noexcept { return _superPuzzles; }
    [[nodiscard]] const std::vector<PuzzleItem*>& UniquePuzzles() const noexcept { return _uniquePuzzles; }

    /// Grants `count` parts of one item at random, running on into the next grades (puzzle events).
    void AddPuzzle(std::string_view id, int count);
    /// Moves a unique item among the ordinary ones; it joins the draws from the next load on.
    void UnlockUniquPuzzle(std::string_view id);
    /// Releases each defender's late-game weapon and equipment once all its others are above Blocked.
    void UpdateSuperPuzzlesState();
    /// Keeps the Diamond list and the ordinary lists in step with the grades.
    void OnPuzzleUpgraded();
    void OnWaveStarted(int waveNumber, const bignum::InfInt& waveHP, shared::ZombieType mainType);

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    /// Takes one box of `kind`, of which there is one, and hands out its part.
    OpenedBox Open(shared::UpgradeType kind);
    enum class PuzzleList { Diamond, Other, Super, Unique };
    static constexpr std::size_t BoxKindCount = 4;

    void Reset();
    void BuildItems();
    PuzzleItem* AddItem(shared::Character character, std::unique_ptr<PuzzleItem> item, bool isWeapon);
    void Classify(PuzzleItem& item, PuzzleList list);
    void Unclassify(const PuzzleItem& item);
    void ReleaseIfDue(const std::vector<PuzzleItem*>& items, std::string_view logFormatName);
    [[nodiscard]] PuzzleItem* ChooseItem(shared::UpgradeType kind);
    [[nodiscard]] PuzzleItem* ChooseFrom(const std::vector<PuzzleItem*>& items);
    [[nodiscard]] int ChoosePart(shared::UpgradeType kind, const PuzzleItem& item);
    [[nodiscard]] static std::optional<std::size_t> BoxIndex(shared::UpgradeType kind) noexcept;
    void ReadSavedItems(const nlohmann::json& saved, std::string_view key, PuzzleList list,
                        std::set<std::string, std::less<>>& seen);

    Services _services;
    PuzzleItem::Factory _itemFactory;
    IBoxReveal* _reveal = nullptr;

    std::vector<std::unique_ptr<PuzzleItem>> _items;
    std::map<std::string, PuzzleItem*, std::less<>> _allPuzzlesDict;
    std::vector<PuzzleItem*> _allPuzzlesList;
    std::vector<PuzzleItem*> _otherPuzzles;
    std::vector<PuzzleItem*> _weaponOtherPuzzles;
    std::vector<PuzzleItem*> _equipOtherPuzzles;
    std::vector<PuzzleItem*> _diamondPuzzles;
    std::vector<PuzzleItem*> _superPuzzles;
    std::vector<PuzzleItem*> _uniquePuzzles;
    std::map<shared::Character, std::vector<PuzzleItem*>> _weaponPuzzles;
    std::map<shared::Character, std::vector<PuzzleItem*>> _equipPuzzles;
    /// Giftbox, GiftboxSuper, GiftboxWeapon, GiftboxEquip.
    std::array<int, BoxKindCount> _boxes{};
    std::unique_ptr<PuzzleItem> _emptyBlockedEquip;
    /// Reused by every weapon or equipment draw.
    std::vector<PuzzleItem*> _drawScratch;

    engine::Connection _puzzleUpgraded;
    engine::Connection _waveStarted;
};

}  // namespace gravetap::progression
