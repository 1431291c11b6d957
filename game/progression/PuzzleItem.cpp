// Parts move from unopened to opened; the last one raises the grade. A saved entry is checked whole
// before any of it is taken, so a bad entry leaves the item as it was.
#include "game/progression/PuzzleItem.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/save/SaveJson.h"

namespace gravetap::progression {

namespace {

// Keeps one collection item's grade and its progress towards the next one. The opened and unopened
// lists split the part numbers from 0 up to the next grade's count between them; at Diamond there
// is no next grade and both are empty. Collecting a part moves its number across, and emptying the
// unopened list enters the next grade, where EnterLevel deals a fresh set. Loading rebuilds the
// same split from a save, mending what doesn't fit the current grade table.
std::vector<int> AllParts(const std::optional<config::PuzzleLevelData>& next) {
    std::vector<int> parts(next ? static_cast<std::size_t>(next->partsCountToOpen) : 0U);
    std::iota(parts.begin(), parts.end(), 0);
    return parts;
}

}  // namespace

// ---- factory ----------------------------------------------------------------------------------

std::unique_ptr<PuzzleItem> PuzzleItem::Factory::Create(std::string id, shared::PuzzleLevel level,
                                                        PuzzleType type) const {
    std::unique_ptr<PuzzleItem> item(new PuzzleItem(_config, _signals, std::move(id), type));
    // EnterLevel rather than SetLevel, so creating an item fills its lists without firing the
    // upgrade signal.
    item->EnterLevel(level);
    return item;
}

// ---- collecting -------------------------------------------------------------------------------

PuzzleItem::PuzzleItem(const config::PuzzleConfigAsset& config, shared::Signals& signals, std::string id,
                       PuzzleType type)
    : _config(config), _signals(signals), _id(std::move(id)), _puzzleType(type) {}

bool PuzzleItem::HasOpenedPart(int part) const noexcept {
    return std::find(_openedParts.begin(), _openedParts.end(), part) != _openedParts.end();
}

// False means nothing changed: the part is already opened, out of range, or the item is at
// Diamond. If the next grade takes 3 parts and 0 and 2 are opened, adding 1 empties the unopened
// list and the item moves up with no opened parts.
bool PuzzleItem::AddPart(int part) {
    const auto found = std::find(_unopenedParts.begin(), _unopenedParts.end(), part);
    if (found == _unopenedParts.end()) {
        return false;
    }
    _unopenedParts.erase(found);
    _openedParts.push_back(part);
    if (_unopenedParts.empty()) {
        Upgrade();
    }
    return true;
}

void PuzzleItem::Upgrade() {
    if (!_nextLevelData) {
        return;
    }
    // The level is passed by value, which matters because EnterLevel overwrites _nextLevelData.
    // The signal follows once the new grade and lists are in place.
    EnterLevel(_nextLevelData->level);
    _signals.Get<shared::PuzzleUpgradedSignal>().Fire();
}

// Parts gathered so far are dropped and the signal fires even when the item already has this
// grade.
void PuzzleItem::SetLevel(shared::PuzzleLevel level) {
    EnterLevel(level);
    _signals.Get<shared::PuzzleUpgradedSignal>().Fire();
}

void PuzzleItem::EnterLevel(shared::PuzzleLevel level) {
    // Both lookups can throw, so they run before any member changes; a gap in the grade table
    // leaves the item untouched.
    config::PuzzleLevelData current = LevelData(level);
    std::optional<config::PuzzleLevelData> next = LevelAbove(level);
    _currentLevelData = current;
    _nextLevelData = next;
    _openedParts.clear();
    _unopenedParts = AllParts(_nextLevelData);
}

config::PuzzleLevelData PuzzleItem::LevelData(shared::PuzzleLevel level) const {
    const std::optional<config::PuzzleLevelData> data = _config.GetData(level);
    if (!data) {
        throw std::logic_error(fmt::format("the grade table has no {}", engine::EnumName(level)));
    }
    return *data;
}

std::optional<config::PuzzleLevelData> PuzzleItem::LevelAbove(shared::PuzzleLevel level) const {
    if (level == shared::PuzzleLevel::Diamond) {
        return std::nullopt;
    }
    // Stepping by one relies on the grades having consecutive values with Diamond last, hence the
    // check above.
    return LevelData(static_cast<shared::PuzzleLevel>(static_cast<std::int32_t>(level) + 1));
}

// ---- save -------------------------------------------------------------------------------------

nlohmann::json PuzzleItem::Serialize() const {
    // The part count isn't saved, so loading has to fit the lists to whatever count the grade
    // table then holds.
    return nlohmann::json{
        {"id", _id},
        {"type", engine::EnumName(_puzzleType)},
        {"currentLevel", engine::EnumName(_currentLevelData.level)},
        {"unopened", _unopenedParts},
        {"opened", _openedParts},
    };
}

// Returns the notes on what was mended, joined by semicolons, or an empty string when the entry
// was sound. No upgrade signal fires, even if loading raises the grade.
std::string PuzzleItem::Deserialize(const nlohmann::json& saved) {
    const std::string levelName = save::SaveJson::ReadString(saved, "currentLevel");
    const std::optional<shared::PuzzleLevel> level =
        engine::ParseEnumName<shared::PuzzleLevel>(levelName, false);
    if (!level) {
        throw std::runtime_error(fmt::format("unknown grade \"{}\"", levelName));
    }
    const config::PuzzleLevelData current = LevelData(*level);
    const std::optional<config::PuzzleLevelData> next = LevelAbove(*level);
    std::vector<std::string> mended;
    const std::string typeName = save::SaveJson::ReadString(saved, "type");
    if (typeName != engine::EnumName(_puzzleType)) {
        mended.push_back(fmt::format("type \"{}\" is {}", typeName, engine::EnumName(_puzzleType)));
    }

    // Each part number of the next grade belongs to exactly one list; opened parts keep their claim.
    const int count = next ? next->partsCountToOpen : 0;
    std::vector<bool> claimed(static_cast<std::size_t>(count), false);
    int dropped = 0;
    const auto readParts = [&](const char* key) {
        std::vector<int> parts;
        const auto list = saved.find(key);
        if (list == saved.end() || list->is_null()) {
            return parts;
        }
        if (!list->is_array()) {
            throw std::runtime_error(
                fmt::format("\"{}\" is a JSON {}, not an array", key, list->type_name()));
        }
        for (const nlohmann::json& value : *list) {
            // The type test comes first because reading a number from a string value would throw,
            // and the range test must pass before the value may index claimed.
            const bool inRange = value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                                 value.get<std::int64_t>() < count;
            if (!inRange || claimed[value.get<std::size_t>()]) {
                ++dropped;
                continue;
            }
            claimed[value.get<std::size_t>()] = true;
            parts.push_back(value.get<int>());
        }
        return parts;
    };
    // Opened is read first, so a number in both lists stays opened. With a count of 4, opened [1,
    // 1, 5] and unopened [1, 2] give opened [1] and unopened [2], with 3 dropped; the loop below
    // then adds 0 and 3 as missing.
    std::vector<int> opened = readParts("opened");
    std::vector<int> unopened = readParts("unopened");
    if (dropped > 0) {
        mended.push_back(fmt::format("{} part numbers out of range or repeated were dropped", dropped));
    }
    int missing = 0;
    for (int part = 0; part < count; ++part) {
        if (!claimed[static_cast<std::size_t>(part)]) {
            unopened.push_back(part);
            ++missing;
        }
    }
    if (missing > 0) {
        mended.push_back(fmt::format("{} missing part numbers are unopened", missing));
    }

    _currentLevelData = current;
    _nextLevelData = next;
    _openedParts = std::move(opened);
    _unopenedParts = std::move(unopened);
    // With every part opened the grade was due; without this the item could never grow again.
    while (_nextLevelData && _unopenedParts.empty()) {
        // EnterLevel refills the unopened list, so the loop goes round again only if the grade
        // after needs no parts, and it stops at Diamond at the latest.
        EnterLevel(_nextLevelData->level);
        mended.push_back(fmt::format("every part was opened; raised to {}", engine::EnumName(Level())));
    }
    return fmt::format("{}", fmt::join(mended, "; "));
}

void PuzzleItem::DebugLog() const {
    engine::Log::Info("{} {} {} opened [{}] unopened [{}]", _id, engine::EnumName(_puzzleType),
                      engine::EnumName(Level()), fmt::join(_openedParts, ", "),
                      fmt::join(_unopenedParts, ", "));
}

}  // namespace gravetap::progression
