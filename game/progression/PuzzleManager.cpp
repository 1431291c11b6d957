// Items are built from the roster on every start and the save is laid over them, so an item added to
// the roster after a save was written still exists, and a saved item the roster no longer has is dropped.
#include "game/progression/PuzzleManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/save/SaveJson.h"

namespace gravetap::progression {

namespace {

using engine::Log;
using shared::PuzzleLevel;
using shared::UpgradeType;

// The save's keys of the box counts, in the order of PuzzleManager::_boxes.
constexpr std::array<const char*, 4> BoxKeys{"giftbox", "giftboxSuper", "giftboxWeapon", "giftboxEquip"};
// Serialize and OnDeserialize both address these by position: 0 for _diamondPuzzles, 1 for
// _otherPuzzles, 2 for _superPuzzles, 3 for _uniquePuzzles. A renamed key makes that list in an
// existing save read as absent.
constexpr std::array<const char*, 4> ListKeys{"diamond", "other", "super", "unique"};
// Opening order: super boxes first, ordinary ones last.
constexpr std::array OpeningOrder{UpgradeType::GiftboxSuper, UpgradeType::GiftboxWeapon,
                                  UpgradeType::GiftboxEquip, UpgradeType::Giftbox};

// Both ends are included by the loops that cast integers back to Character, so each value between
// them must be a defender that has balance data.
constexpr shared::Character FirstDefender = shared::Character::Hand;
constexpr shared::Character LastDefender = shared::Character::Mole;

// Compares addresses, not ids, and does nothing when the item is not in the list; Unclassify
// relies on that.
void Erase(std::vector<PuzzleItem*>& list, const PuzzleItem& item) {
    std::erase(list, &item);
}

bool Contains(const std::vector<PuzzleItem*>& list, const PuzzleItem& item) {
    return std::find(list.begin(), list.end(), &item) != list.end();
}

/// A fighter's items; none for the tankist, the tank or All.
const std::vector<PuzzleItem*>& ItemsOf(const std::map<shared::Character, std::vector<PuzzleItem*>>& lists,
                                        shared::Character character) {
    // The result is a reference, so a character without an entry needs an empty list that outlives
    // the call.
    static const std::vector<PuzzleItem*> none;
    const auto found = lists.find(character);
    return found == lists.end() ? none : found->second;
}

// Starts from an explicit array, so an empty list is written as [] and not as null.
nlohmann::json SaveItems(const std::vector<PuzzleItem*>& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const PuzzleItem* item : items) {
        list.push_back(item->Serialize());
    }
    return list;
}

}  // namespace

// The placeholder is made by _itemFactory, which must therefore stay declared before
// _emptyBlockedEquip in the class. It enters neither _items nor any list, so it is not drawn,
// counted or saved, and Reset leaves it alone.
PuzzleManager::PuzzleManager(const engine::PersistentStorage& storage, const Services& services)
    : SavableCollection(storage, FileName),
      _services(services),
      _itemFactory(services.puzzles, services.signals),
      _emptyBlockedEquip(_itemFactory.Create(std::string(EmptyId), PuzzleLevel::Blocked, PuzzleType::Equip)) {
}

// The order matters: the save is laid over finished items, and the signals are connected last, so
// no grade change reaches OnPuzzleUpgraded through them while the lists are still being filled.
// OnDeserialize calls it once itself instead.
void PuzzleManager::Initialize() {
    BuildItems();
    // New-game counts in BoxIndex order, so the starting super boxes go to index 1. OnDeserialize
    // replaces all four; a negative setting counts as 0.
    _boxes = {0, std::max(0, _services.gameConfig.startSettings.boxesSuper), 0, 0};
    Deserialize();
    // Also needed when no save was laid over the items: with the unlock cheat on, all items start
    // at Simple, so the late-game ones are due for release at once.
    UpdateSuperPuzzlesState();
    SetDirty(false);
    _puzzleUpgraded =
        _services.signals.Get<shared::PuzzleUpgradedSignal>().Connect<&PuzzleManager::OnPuzzleUpgraded>(
            *this);
    _waveStarted =
        _services.signals.Get<shared::WaveStartedSignal>().Connect<&PuzzleManager::OnWaveStarted>(*this);
}

// Ends the calls from both signals; the items and lists stay as they are.
void PuzzleManager::Dispose() {
    _puzzleUpgraded.Disconnect();
    _waveStarted.Disconnect();
}

// ---- building ---------------------------------------------------------------------------------

void PuzzleManager::Reset() {
    // Every container cleared here except _items holds plain pointers into _items. A list added to
    // the class must be cleared here too, or it would keep pointers to destroyed items after a
    // rebuild.
    _allPuzzlesDict.clear();
    _allPuzzlesList.clear();
    _otherPuzzles.clear();
    _weaponOtherPuzzles.clear();
    _equipOtherPuzzles.clear();
    _diamondPuzzles.clear();
    _superPuzzles.clear();
    _uniquePuzzles.clear();
    _weaponPuzzles.clear();
    _equipPuzzles.clear();
    _items.clear();
}

void PuzzleManager::BuildItems() {
    Reset();
    const bool unlocked = _services.cheats != nullptr && _services.cheats->AllContentUnlocked();
    // The loop runs on the underlying integer because an enum class has no increment of its own.
    for (auto c = static_cast<std::int32_t>(FirstDefender); c <= static_cast<std::int32_t>(LastDefender);
         ++c) {
        const auto character = static_cast<shared::Character>(c);
        const config::CharacterBalanceData& data = _services.characters.GetCharacterData(character);
        const std::vector<std::string>& ids = data.PuzzleIds();
        const std::vector<config::WeaponData>& weapons = data.Weapons();
        // Indexing creates the entry, so a defender without ids still gets an empty list.
        _weaponPuzzles[character];
        _equipPuzzles[character];
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The ids run parallel to the weapons first, and the rest are equipment. With 5
            // weapons and 8 ids, ids 0 to 4 are weapons, 5 to 7 equipment, and id 7, the last, is
            // the late-game piece.
            if (i < weapons.size()) {
                const config::WeaponData& weapon = weapons[i];
                const PuzzleLevel level = weapon.HasTag(shared::WeaponTag::Basic) || unlocked
                                              ? PuzzleLevel::Simple
                                              : PuzzleLevel::Blocked;
                PuzzleItem* item =
                    AddItem(character, _itemFactory.Create(ids[i], level, PuzzleType::Weapon), true);
                if (item == nullptr) {
                    continue;
                }
                // Unique is tested first, so a weapon tagged both Unique and LateGame lands in the
                // unique list, where ReleaseIfDue does not find it. ReleaseIfDue looks at a
                // defender's last weapon alone, so a LateGame weapon has to come last in the
                // roster to be released.
                if (weapon.HasTag(shared::WeaponTag::Unique)) {
                    Classify(*item, PuzzleList::Unique);
                } else if (weapon.HasTag(shared::WeaponTag::LateGame)) {
                    Classify(*item, PuzzleList::Super);
                } else {
                    Classify(*item, PuzzleList::Other);
                }
            } else {
                const PuzzleLevel level = unlocked ? PuzzleLevel::Simple : PuzzleLevel::Blocked;
                PuzzleItem* item =
                    AddItem(character, _itemFactory.Create(ids[i], level, PuzzleType::Equip), false);
                if (item != nullptr) {
                    Classify(*item, i + 1 == ids.size() ? PuzzleList::Super : PuzzleList::Other);
                }
            }
        }
    }
}

// Takes ownership and gives back a borrowed pointer, or null for an id already in the collection.
// Ids must be unique across all defenders, since they share one dictionary.
PuzzleItem* PuzzleManager::AddItem(shared::Character character, std::unique_ptr<PuzzleItem> item,
                                   bool isWeapon) {
    // The reference survives the move into _items below, because moving a unique_ptr does not move
    // the object it points to.
    PuzzleItem& added = *item;
    // try_emplace leaves an existing entry untouched, so the first item keeps the id and the new
    // one is destroyed on return.
    if (!_allPuzzlesDict.try_emplace(added.Id(), &added).second) {
        Log::Error("collection item \"{}\" of {} is listed twice; the second is left out", added.Id(),
                   engine::EnumName(character));
        return nullptr;
    }
    _items.push_back(std::move(item));
    _allPuzzlesList.push_back(&added);
    (isWeapon ? _weaponPuzzles : _equipPuzzles)[character].push_back(&added);
    return &added;
}

// Only appends, so the item must first be out of its former lists; an item listed twice would be
// drawn more often. Other is the one case that also fills a type list, and those type lists are
// what feeds the draws.
void PuzzleManager::Classify(PuzzleItem& item, PuzzleList list) {
    switch (list) {
        case PuzzleList::Diamond:
            _diamondPuzzles.push_back(&item);
            break;
        case PuzzleList::Other:
            _otherPuzzles.push_back(&item);
            if (item.Type() == PuzzleType::Weapon) {
                _weaponOtherPuzzles.push_back(&item);
            } else if (item.Type() == PuzzleType::Equip) {
                _equipOtherPuzzles.push_back(&item);
            }
            break;
        case PuzzleList::Super:
            _superPuzzles.push_back(&item);
            break;
        case PuzzleList::Unique:
            _uniquePuzzles.push_back(&item);
            break;
    }
}

// Clears all six lists because callers need not know where the item is. The per-defender lists and
// _allPuzzlesList keep it, as they describe the roster and not the classification.
void PuzzleManager::Unclassify(const PuzzleItem& item) {
    Erase(_diamondPuzzles, item);
    Erase(_otherPuzzles, item);
    Erase(_weaponOtherPuzzles, item);
    Erase(_equipOtherPuzzles, item);
    Erase(_superPuzzles, item);
    Erase(_uniquePuzzles, item);
}

// ---- boxes ------------------------------------------------------------------------------------

std::optional<std::size_t> PuzzleManager::BoxIndex(UpgradeType kind) noexcept {
    // The numbers must match the order of BoxKeys and of the values set in Initialize. A kind
    // without an index is how AddBox and GetBoxCount recognize something that is no gift box.
    switch (kind) {
        case UpgradeType::Giftbox:
            return 0;
        case UpgradeType::GiftboxSuper:
            return 1;
        case UpgradeType::GiftboxWeapon:
            return 2;
        case UpgradeType::GiftboxEquip:
            return 3;
        default:
            return std::nullopt;
    }
}

void PuzzleManager::AddBox(UpgradeType kind, int amount) {
    const std::optional<std::size_t> index = BoxIndex(kind);
    // An amount of 0 passes and still fires the count signal.
    if (!index || amount < 0) {
        Log::Error("PuzzleManager: cannot add {} boxes of {}", amount, engine::EnumName(kind));
        return;
    }
    int& count = _boxes[*index];
    // Stops at INT_MAX. With 2147483640 boxes and 10 more, INT_MAX - count is 7, and 10 > 7 gives
    // INT_MAX. The subtraction itself cannot overflow because counts are kept at 0 or above.
    count = amount > INT_MAX - count ? INT_MAX : count + amount;
    _services.signals.Get<shared::BoxCountChangedSingal>().Fire();
    SetDirty(false);
}

int PuzzleManager::AddNightBoxes() {
    const config::PuzzlesSettings& settings = _services.gameConfig.puzzles;
    int count = settings.boxCountForNight;
    // With boxCountForNight at 2, a random value below thirdBoxProbability gives 3 boxes, any
    // other value 2.
    if (_services.random.Value() < settings.thirdBoxProbability) {
        ++count;
    }
    AddBox(UpgradeType::Giftbox, count);
    return count;
}

int PuzzleManager::GetBoxCount() const noexcept {
    // Four counts of up to INT_MAX each would overflow an int, so the sum is made in 64 bits and
    // cut to INT_MAX at the end.
    std::int64_t total = 0;
    for (const int count : _boxes) {
        total += count;
    }
    return static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
}

int PuzzleManager::GetBoxCount(UpgradeType kind) const noexcept {
    const std::optional<std::size_t> index = BoxIndex(kind);
    return index ? _boxes[*index] : 0;
}

std::optional<OpenedBox> PuzzleManager::OpenBox() {
    Log::Info("====================");
    // With no super box, 2 weapon boxes and 5 ordinary ones, this stops at the weapon box.
    const auto kind = std::find_if(OpeningOrder.begin(), OpeningOrder.end(),
                                   [this](UpgradeType type) { return GetBoxCount(type) > 0; });
    if (kind == OpeningOrder.end()) {
        Log::Warn("PuzzleManager: no box to open");
        return std::nullopt;
    }
    return Open(*kind);
}

std::optional<OpenedBox> PuzzleManager::OpenBox(UpgradeType kind) {
    Log::Info("====================");
    // A kind that is no gift box has a count of 0 and also ends here, which is why Open may
    // dereference BoxIndex unchecked.
    if (GetBoxCount(kind) <= 0) {
        Log::Warn("PuzzleManager: no {} box to open", engine::EnumName(kind));
        return std::nullopt;
    }
    return Open(kind);
}

OpenedBox PuzzleManager::Open(UpgradeType kind) {
    // The box is spent before the draw, whatever the draw gives.
    --_boxes[*BoxIndex(kind)];

    OpenedBox opened;
    opened.kind = kind;
    opened.part = GetPuzzlePart(kind);
    // A part of a Diamond item has no grade to join, and an empty collection gives no part at all:
    // both pay like a duplicate, so a box is never wasted.
    opened.isDuplicate = true;
    if (opened.part) {
        Log::Info("{0}  {1}", opened.part->id, opened.part->part);
        // The id comes from an item in the draw lists, and AddItem enters each of those in the
        // dictionary, so at() finds it.
        PuzzleItem& item = *_allPuzzlesDict.at(opened.part->id);
        // A part that completes a grade leads to OnPuzzleUpgraded, which may move the item to
        // another list. The reference stays valid because _items owns the object and is not
        // touched.
        opened.isDuplicate = !item.AddPart(opened.part->part);
    }
    if (opened.isDuplicate) {
        opened.gasoline = _services.gameConfig.puzzles.gasForDuplicatePuzzle;
        _services.profile.AddGasoline(opened.gasoline);
    }
    UpdateSuperPuzzlesState();
    _services.signals.Get<shared::BoxCountChangedSingal>().Fire();
    // Played after the part, the gasoline and the box count have been applied, so the reveal meets
    // the final state.
    if (_reveal != nullptr) {
        _reveal->PlayReveal(opened);
    }
    SetDirty(false);
    return opened;
}

// ---- draws ------------------------------------------------------------------------------------

std::optional<PuzzlePart> PuzzleManager::GetPuzzlePart(UpgradeType kind) {
    Log::Info("{}", engine::EnumName(kind));
    // Draws the item first and then its part. Nothing is collected and no box is spent here; Open
    // does both.
    PuzzleItem* item = ChooseItem(kind);
    if (item == nullptr) {
        Log::Warn("PuzzleManager: nothing to draw for {}", engine::EnumName(kind));
        return std::nullopt;
    }
    const int part = ChoosePart(kind, *item);
    Log::Info("part {}", part);
    return PuzzlePart::Factory::Create(item->Id(), part);
}

PuzzleItem* PuzzleManager::ChooseItem(UpgradeType kind) {
    // Ordinary and super boxes draw from the weapons below Diamond as long as one is left, so they
    // give no equipment until then. With none left they draw from the Diamond list, which can hold
    // both types.
    const std::vector<PuzzleItem*>& source =
        _weaponOtherPuzzles.empty() ? _diamondPuzzles : _weaponOtherPuzzles;
    switch (kind) {
        case UpgradeType::Giftbox:
        case UpgradeType::GiftboxSuper:
            return ChooseFrom(source);
        case UpgradeType::GiftboxWeapon:
        case UpgradeType::GiftboxEquip: {
            const PuzzleType type =
                kind == UpgradeType::GiftboxWeapon ? PuzzleType::Weapon : PuzzleType::Equip;
            // The scratch list still holds the previous draw's items, so it is emptied before
            // copying.
            _drawScratch.clear();
            std::copy_if(source.begin(), source.end(), std::back_inserter(_drawScratch),
                         [type](const PuzzleItem* item) { return item->Type() == type; });
            // The weapon list holds no equipment: an equipment box takes the equipment still to be
            // collected, and a box whose type has nothing left draws like an ordinary one.
            if (_drawScratch.empty() && type == PuzzleType::Equip) {
                _drawScratch = _equipOtherPuzzles;
            }
            return _drawScratch.empty() ? ChooseFrom(source) : ChooseFrom(_drawScratch);
        }
        default:
            Log::Error("PuzzleManager: {} is no gift box", engine::EnumName(kind));
            return nullptr;
    }
}

PuzzleItem* PuzzleManager::ChooseFrom(const std::vector<PuzzleItem*>& items) {
    // Keeps Range from being asked for a number out of an empty range.
    if (items.empty()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(_services.random.Range(static_cast<int>(items.size())))];
}

int PuzzleManager::ChoosePart(UpgradeType kind, const PuzzleItem& item) {
    const std::vector<int>& opened = item.OpenedParts();
    const std::vector<int>& unopened = item.UnopenedParts();
    // A super box chooses among the parts still missing, so it gives no duplicate while the item
    // has one. The other kinds choose among opened and unopened parts together.
    const bool onlyNew = kind == UpgradeType::GiftboxSuper;
    const std::size_t choices = onlyNew ? unopened.size() : opened.size() + unopened.size();
    // At Diamond there is no next grade and both lists are empty. The number drawn from the
    // current grade's count then merely names a part to show; AddPart refuses it and Open pays
    // gasoline.
    if (choices == 0) {
        return _services.random.Range(item.CurrentLevelData().partsCountToOpen);
    }
    const auto index = static_cast<std::size_t>(_services.random.Range(static_cast<int>(choices)));
    if (onlyNew) {
        return unopened[index];
    }
    // One index runs over the opened parts and then the unopened ones. With 3 opened and 2
    // unopened, index 1 is opened[1], a duplicate, and index 4 is unopened[4 - 3], a new part.
    return index < opened.size() ? opened[index] : unopened[index - opened.size()];
}

// ---- items ------------------------------------------------------------------------------------

PuzzleItem* PuzzleManager::GetPuzzle(std::string_view id) {
    // Casting const away is valid because this object is not const here and the items were created
    // as non-const.
    return const_cast<PuzzleItem*>(std::as_const(*this).GetPuzzle(id));
}

const PuzzleItem* PuzzleManager::GetPuzzle(std::string_view id) const {
    // The placeholder is not in the dictionary, so it has to be answered before the lookup.
    if (id == EmptyId) {
        return _emptyBlockedEquip.get();
    }
    // The dictionary's std::less<> comparison lets a string_view be looked up without building a
    // string.
    const auto found = _allPuzzlesDict.find(id);
    return found == _allPuzzlesDict.end() ? nullptr : found->second;
}

std::optional<combat::PuzzleGrade> PuzzleManager::GetPuzzleGrade(std::string_view id) const {
    // The placeholder's id yields a grade too, that of a Blocked item; nullopt is left for unknown
    // ids.
    const PuzzleItem* item = GetPuzzle(id);
    if (item == nullptr) {
        return std::nullopt;
    }
    return combat::PuzzleGrade{item->Level(), item->CurrentLevelData().damageMultiplier};
}

const std::vector<PuzzleItem*>& PuzzleManager::GetWeaponPuzzles(shared::Character character) const {
    return ItemsOf(_weaponPuzzles, character);
}

const std::vector<PuzzleItem*>& PuzzleManager::GetEquipPuzzles(shared::Character character) const {
    return ItemsOf(_equipPuzzles, character);
}

int PuzzleManager::GetPuzzleCountByType(PuzzleLevel level) const noexcept {
    // Counts by the items' grades over the whole roster, so unique and unreleased late-game items
    // are included.
    return static_cast<int>(
        std::count_if(_allPuzzlesList.begin(), _allPuzzlesList.end(),
                      [level](const PuzzleItem* item) { return item->Level() == level; }));
}

void PuzzleManager::AddPuzzle(std::string_view id, int count) {
    // Looks in the dictionary and not through GetPuzzle, so the placeholder cannot receive parts.
    const auto found = _allPuzzlesDict.find(id);
    if (found == _allPuzzlesDict.end()) {
        Log::Error("PuzzleManager: no collection item \"{}\" to add parts to", id);
        return;
    }
    PuzzleItem& item = *found->second;
    if (item.Level() == PuzzleLevel::Diamond) {
        return;
    }
    // The unopened list is read anew on each pass, because AddPart shortens it or, with the last
    // part, refills it for the next grade. With 2 parts left and a count of 3, two finish the
    // grade and the third goes into the next one. Reaching Diamond empties the list and ends the
    // loop; the rest of the count lapses.
    for (int i = 0; i < count && !item.UnopenedParts().empty(); ++i) {
        const std::vector<int>& unopened = item.UnopenedParts();
        item.AddPart(
            unopened[static_cast<std::size_t>(_services.random.Range(static_cast<int>(unopened.size())))]);
    }
    SetDirty(false);
}

void PuzzleManager::UnlockUniquPuzzle(std::string_view id) {
    // Searches the unique list alone, so a second call for the same id finds nothing and is
    // logged.
    const auto found = std::find_if(_uniquePuzzles.begin(), _uniquePuzzles.end(),
                                    [id](const PuzzleItem* item) { return item->Id() == id; });
    if (found == _uniquePuzzles.end()) {
        Log::Error("THERE IS NO UNIQUE PUZZLE WITH ID {0}", id);
        return;
    }
    // The pointer is taken before the erase, which invalidates the iterator.
    PuzzleItem* item = *found;
    _uniquePuzzles.erase(found);
    // Only the general list: its type's list, and so the draws, take it at the next load.
    _otherPuzzles.push_back(item);
    SetDirty(false);
}

// ---- classification ---------------------------------------------------------------------------

void PuzzleManager::UpdateSuperPuzzlesState() {
    // Weapons and equipment are judged separately, so one can be released while the other still
    // waits. Repeating the call is harmless: a released item has left _superPuzzles and is
    // skipped.
    for (auto c = static_cast<std::int32_t>(FirstDefender); c <= static_cast<std::int32_t>(LastDefender);
         ++c) {
        const auto character = static_cast<shared::Character>(c);
        ReleaseIfDue(GetWeaponPuzzles(character), "super weapon = {0}");
        ReleaseIfDue(GetEquipPuzzles(character), "super equip = {0}");
    }
    SetDirty(false);
}

void PuzzleManager::ReleaseIfDue(const std::vector<PuzzleItem*>& items, std::string_view logFormatName) {
    // Only the last item of a list can be released. The empty test must come first, since back()
    // on an empty vector is undefined.
    if (items.empty() || !Contains(_superPuzzles, *items.back())) {
        return;
    }
    // The last item itself is left out of the test. Unique weapons are among the others, so one
    // still Blocked holds the release back; a list of a single item passes at once.
    const bool othersUnlocked = std::all_of(items.begin(), items.end() - 1, [](const PuzzleItem* item) {
        return item->Level() > PuzzleLevel::Blocked;
    });
    if (!othersUnlocked) {
        return;
    }
    PuzzleItem& item = *items.back();
    Log::Info("move super puzzle to other puzzles");
    // The format text arrives as a parameter, so it is checked when the call runs and must use no
    // argument beyond {0}.
    Log::Info(fmt::runtime(logFormatName), item.Id());
    Erase(_superPuzzles, item);
    // Classify also enters the item in its type's list, so boxes can give its parts from now on
    // although it is still Blocked.
    Classify(item, PuzzleList::Other);
}

void PuzzleManager::OnPuzzleUpgraded() {
    // Items are gathered first and moved afterwards, because Unclassify erases from the very list
    // being scanned. The first pass brings back items that SetLevel took below Diamond, the second
    // takes out those that reached it. Unique and unreleased late-game items are in neither list
    // and stay put whatever their grade.
    std::vector<PuzzleItem*> moving;
    std::copy_if(_diamondPuzzles.begin(), _diamondPuzzles.end(), std::back_inserter(moving),
                 [](const PuzzleItem* item) { return item->Level() != PuzzleLevel::Diamond; });
    for (PuzzleItem* item : moving) {
        Unclassify(*item);
        Classify(*item, PuzzleList::Other);
    }
    moving.clear();
    std::copy_if(_otherPuzzles.begin(), _otherPuzzles.end(), std::back_inserter(moving),
                 [](const PuzzleItem* item) { return item->Level() == PuzzleLevel::Diamond; });
    for (PuzzleItem* item : moving) {
        Unclassify(*item);
        Classify(*item, PuzzleList::Diamond);
    }
    // An item that has just left Blocked may be the last one a late-game item was waiting for.
    UpdateSuperPuzzlesState();
    SetDirty(false);
}

void PuzzleManager::OnWaveStarted(int waveNumber, const bignum::InfInt& waveHP, shared::ZombieType mainType) {
    static_cast<void>(waveHP);
    static_cast<void>(mainType);
    // A wave without an event gives null and grants nothing.
    if (const config::PuzzleEvent* event = _services.puzzles.GetPuzzleEvent(waveNumber)) {
        AddPuzzle(event->id, event->count);
    }
}

// ---- save -------------------------------------------------------------------------------------

nlohmann::json PuzzleManager::Serialize() const {
    nlohmann::json saved = nlohmann::json::object();
    for (std::size_t i = 0; i < BoxKindCount; ++i) {
        saved[BoxKeys[i]] = _boxes[i];
    }
    // These four lists hold each item once. The type lists are not written; Classify rebuilds them
    // on load.
    saved[ListKeys[0]] = SaveItems(_diamondPuzzles);
    saved[ListKeys[1]] = SaveItems(_otherPuzzles);
    saved[ListKeys[2]] = SaveItems(_superPuzzles);
    saved[ListKeys[3]] = SaveItems(_uniquePuzzles);
    return saved;
}

void PuzzleManager::OnDeserialize(const nlohmann::json& saved) {
    const std::string file = SaveFilePath().string();
    // The file's own shape is checked before anything is taken: a damaged file leaves the new-game
    // collection whole.
    std::array<int, BoxKindCount> boxes{};
    for (std::size_t i = 0; i < BoxKindCount; ++i) {
        boxes[i] = save::SaveJson::ReadInt(saved, BoxKeys[i]);
        // Keeps the counts at 0 or above, which the overflow test in AddBox depends on.
        if (boxes[i] < 0) {
            Log::Error("{}: {} is {}; read as 0", file, BoxKeys[i], boxes[i]);
            boxes[i] = 0;
        }
    }
    for (const char* key : ListKeys) {
        const auto list = saved.find(key);
        // A missing or null list is accepted here and read as empty by ReadSavedItems.
        if (list != saved.end() && !list->is_null() && !list->is_array()) {
            throw std::runtime_error(
                fmt::format("\"{}\" is a JSON {}, not an array", key, list->type_name()));
        }
    }
    _boxes = boxes;

    // Shared by the four reads, so an id found in two lists counts once and the list read first
    // wins, Diamond before the others.
    std::set<std::string, std::less<>> seen;
    ReadSavedItems(saved, ListKeys[0], PuzzleList::Diamond, seen);
    ReadSavedItems(saved, ListKeys[1], PuzzleList::Other, seen);
    ReadSavedItems(saved, ListKeys[2], PuzzleList::Super, seen);
    ReadSavedItems(saved, ListKeys[3], PuzzleList::Unique, seen);
    for (const PuzzleItem* item : _allPuzzlesList) {
        if (!seen.contains(item->Id())) {
            Log::Info("{}: \"{}\" is not in the save; it starts at {}", file, item->Id(),
                      engine::EnumName(item->Level()));
        }
    }
    // A saved list may disagree with a saved grade; the grades win.
    OnPuzzleUpgraded();
}

void PuzzleManager::ReadSavedItems(const nlohmann::json& saved, std::string_view key, PuzzleList list,
                                   std::set<std::string, std::less<>>& seen) {
    const auto entries = saved.find(key);
    if (entries == saved.end() || entries->is_null()) {
        return;
    }
    const std::string file = SaveFilePath().string();
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const nlohmann::json& entry = (*entries)[i];
        const std::string where = fmt::format("{}[{}]", key, i);
        // The order of the tests matters: reading a missing key of a const JSON object with [] is
        // undefined, so contains must come before it.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            Log::Error("{}: {} is not an item with an id; dropped", file, where);
            continue;
        }
        const std::string id = entry["id"].get<std::string>();
        const auto found = _allPuzzlesDict.find(id);
        if (found == _allPuzzlesDict.end()) {
            Log::Warn("{}: {} \"{}\" is no defender's item any more; dropped", file, where, id);
            continue;
        }
        // Marked before the entry is read, so even when the first entry fails below, a later one
        // with the same id is not used instead.
        if (!seen.insert(id).second) {
            Log::Error("{}: {} \"{}\" is saved twice; the first entry stays", file, where, id);
            continue;
        }
        PuzzleItem& item = *found->second;
        try {
            const std::string mended = item.Deserialize(entry);
            if (!mended.empty()) {
                Log::Error("{}: {} \"{}\": {}", file, where, id, mended);
            }
        } catch (const std::exception& error) {
            Log::Error("{}: {} \"{}\": {}; it keeps its new-game grade", file, where, id, error.what());
            continue;
        }
        // The saved list replaces the one chosen by BuildItems. This is how a released late-game
        // item or an unlocked unique one, both saved under "other", returns there and enters its
        // type's list for the draws.
        Unclassify(item);
        Classify(item, list);
    }
}

}  // namespace gravetap::progression
