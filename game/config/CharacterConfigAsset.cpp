// Reads characters.json and refuses a roster the game cannot run with: a fighter missing or listed
// twice, a negative price or cooldown, collection items out of step with the weapons, a Hand without
// its base weapon.
#include "game/config/CharacterConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace gravetap::config {

namespace {

using engine::ConfigReader;

// Builds the roster from a config reader and answers lookups by fighter or by collection item.
// Read passes each entry through ReadCharacterRow, whose checks need that row alone, and adds the
// checks across rows: repeated fighters, fighters of this array left out, ids shared between rows.
// Later checks lean on earlier ones, so their order matters. The accepted rows then move into the
// asset, where Init derives from them the map that GetCharacterData searches, while
// GetPuzzleCharacter scans the rows themselves.
constexpr std::array RequiredCharacters{
    shared::Character::Hand,     shared::Character::Panda,    shared::Character::Kitty, shared::Character::Lizard,
    shared::Character::Racoon,   shared::Character::Pig,      shared::Character::Hedgehog, shared::Character::Squirrel,
    shared::Character::Mole,     shared::Character::Tankist,  shared::Character::Tank,
};

/// Weapon items come first, in weapon order: the collection finds a weapon's item by the weapon's id
/// and builds a weapon item for each of the first ids. Weapon 0 is the one the hire offers, so it
/// must be open from the start.
void CheckPuzzleIds(const ConfigReader& reader, const CharacterData& row) {
    // An empty list is allowed: such a fighter owns no collection items, and its first weapon need
    // not be Basic.
    if (row.puzzleIds.empty()) {
        return;
    }
    const auto& weapons = row.weaponsConfig.GetData();
    if (!weapons.front().HasTag(shared::WeaponTag::Basic)) {
        reader.Fail("weaponsConfig[0].tags", "the first weapon of a fighter with collection items must be Basic");
    }
    // Besides refusing a short list, this keeps the index into puzzleIds within bounds in the loop
    // below. Extra entries are fine: with 3 weapons and 5 ids, only ids 0 to 2 are compared with
    // weapons.
    if (row.puzzleIds.size() < weapons.size()) {
        reader.Fail("puzzleIds", fmt::format("must start with the {} weapon ids", weapons.size()));
    }
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (row.puzzleIds[i] != weapons[i].id) {
            reader.Fail(fmt::format("puzzleIds[{}]", i),
                        fmt::format("must be the id of weapon {} (\"{}\"), found \"{}\"", i, weapons[i].id,
                                    row.puzzleIds[i]));
        }
    }
}

/// The Hand's ground weapons explode in one of its own four area attacks.
void CheckHandWeapons(const ConfigReader& reader, const CharacterData& row) {
    const auto& weapons = row.weaponsConfig.GetData();
    const bool hasBase = std::any_of(weapons.begin(), weapons.end(), [](const WeaponData& weapon) {
        return weapon.id == CharacterConfigAsset::HandBaseWeapon;
    });
    if (!hasBase) {
        reader.Fail("weaponsConfig", fmt::format("the Hand needs its base weapon \"{}\"",
                                                 CharacterConfigAsset::HandBaseWeapon));
    }
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const shared::DamageType type = weapons[i].damageType;
        const bool hasHandArea = type == shared::DamageType::Acid || type == shared::DamageType::Fire || type == shared::DamageType::Electro;
        // Only weapons aimed at the Land are restricted; with another target, a Hand weapon may
        // have whatever damage type it was given.
        if (weapons[i].targetType == TargetType::Land && !hasHandArea) {
            reader.Fail(fmt::format("weaponsConfig[{}].damageType", i),
                        "a Hand weapon aimed at the Land must deal Acid, Fire or Electro");
        }
    }
}

CharacterData ReadCharacterRow(const ConfigReader& reader) {
    CharacterData row;
    row.character = reader.ReadEnum<shared::Character>("character");
    if (row.character == shared::Character::All) {
        reader.Fail("character", "All stands for every fighter and has no row");
    }
    row.priceCreate = reader.ReadNonNegativeDecimalText("priceCreate");
    row.priceUpgradeBase = reader.ReadNonNegativeDecimalText("priceUpgradeBase");
    // A factor below 1 would make each level-up cheaper than the one before; exactly 1 keeps the
    // price flat.
    row.priceUpgradeMultiplier = reader.ReadFloatAtLeast("priceUpgradeMultiplier", 1.0F);
    row.damageBase = reader.ReadNonNegativeDecimalText("damageBase");
    row.cooldown = reader.ReadFloatAtLeast("cooldown", 0.0F);
    row.weaponsConfig = WeaponsConfig::Read(reader, "weaponsConfig");
    row.puzzleIds = reader.ReadStringList("puzzleIds");
    // A fighter's cooldown above 0 leaves the weapons' own cooldowns unchecked here; at 0, each
    // weapon has to bring its own, not just the first.
    if (row.cooldown == 0.0F) {
        // Without either cooldown the fighter would shoot every physics step.
        const auto& weapons = row.weaponsConfig.GetData();
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            if (!(weapons[i].cooldown > 0.0F)) {
                reader.Fail(fmt::format("weaponsConfig[{}].cooldown", i),
                            "must be above 0 when the fighter's own cooldown is 0");
            }
        }
    }
    // Needs both the weapons and the puzzleIds of the row, so it follows their reads.
    // CheckUniqueIds later relies on the match between the two lists that is established here.
    CheckPuzzleIds(reader, row);
    if (row.character == shared::Character::Hand) {
        CheckHandWeapons(reader, row);
    }
    reader.WarnUnreadKeys();
    return row;
}

/// Weapon ids name collection items, and items are found by id alone.
void CheckUniqueIds(const ConfigReader& reader, const std::vector<CharacterData>& rows) {
    std::set<std::string, std::less<>> seen;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& weapons = rows[row].weaponsConfig.GetData();
        // Ids of the current row are gathered apart from those of earlier rows, and both sets are
        // consulted, so a repeat is caught within one fighter as well as between two.
        std::set<std::string, std::less<>> ownIds;
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            if (!ownIds.insert(weapons[i].id).second || seen.contains(weapons[i].id)) {
                reader.Fail(fmt::format("characters[{}].weaponsConfig[{}].id", row, i),
                            fmt::format("\"{}\" is used twice", weapons[i].id));
            }
        }
        // Starts after the weapon items, because those repeat the weapon ids just inserted and
        // would be reported as duplicates. With 3 weapons and 5 puzzleIds, entries 3 and 4 are
        // checked; with no puzzleIds the loop does not run.
        for (std::size_t i = weapons.size(); i < rows[row].puzzleIds.size(); ++i) {
            if (!ownIds.insert(rows[row].puzzleIds[i]).second || seen.contains(rows[row].puzzleIds[i])) {
                reader.Fail(fmt::format("characters[{}].puzzleIds[{}]", row, i),
                            fmt::format("\"{}\" is used twice", rows[row].puzzleIds[i]));
            }
        }
        // Joins this row's ids to the earlier ones only once the row has passed, so that later
        // rows are compared with them.
        seen.merge(ownIds);
    }
}

}  // namespace

// Stores the rows without checking them or building the balance map; until Init has run,
// GetCharacterData throws for every character.
CharacterConfigAsset::CharacterConfigAsset(std::vector<CharacterData> characters, float attackSphereRadius)
    : handAttackSphereRadius(attackSphereRadius), _characters(std::move(characters)) {}

CharacterConfigAsset CharacterConfigAsset::Load(const std::filesystem::path& configFolder) {
    return Read(ConfigReader::FromFile(configFolder / FileName));
}

CharacterConfigAsset CharacterConfigAsset::Read(const ConfigReader& reader) {
    const float radius = reader.ReadFloatAtLeast("handAttackSphereRadius", 0.0F);
    const std::size_t count = reader.ArraySize("characters");
    std::vector<CharacterData> rows;
    rows.reserve(count);
    std::set<shared::Character> listed;
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigReader item = reader.Item("characters", i);
        CharacterData row = ReadCharacterRow(item);
        // insert reports false when the fighter is already in the set. The failure goes through
        // item, the reader of the second row, rather than the reader of the whole file.
        if (!listed.insert(row.character).second) {
            item.Fail("character", fmt::format("{} has a row already", engine::EnumName(row.character)));
        }
        rows.push_back(std::move(row));
    }
    for (const shared::Character character : RequiredCharacters) {
        if (!listed.contains(character)) {
            reader.Fail("characters", fmt::format("no row for {}", engine::EnumName(character)));
        }
    }
    CheckUniqueIds(reader, rows);
    // The search cannot come back empty, since Tank is among RequiredCharacters and the loop above
    // has refused a roster without it. That is why the iterator is used without a comparison with
    // end().
    const auto tank = std::find_if(rows.begin(), rows.end(),
                                   [](const CharacterData& row) { return row.character == shared::Character::Tank; });
    if (tank->weaponsConfig.GetData().front().damageType == shared::DamageType::None) {
        // The tank always strikes with an area attack, and those have a kind of damage.
        reader.Fail(fmt::format("characters[{}].weaponsConfig[0].damageType", tank - rows.begin()),
                    "the tank's weapon needs a kind of damage for its area attack");
    }
    reader.WarnUnreadKeys();
    // Moving empties rows and ends the use of the tank iterator through it, so the checks on the
    // list have to come before this line.
    CharacterConfigAsset asset(std::move(rows), radius);
    asset.Init();
    return asset;
}

// Clearing first makes a repeated call legal, but it destroys the old balance rows, so pointers
// and references obtained from GetCharacterData before the call must be fetched again.
void CharacterConfigAsset::Init() {
    _charactersBalanceData.clear();
    for (const CharacterData& row : _characters) {
        if (!_charactersBalanceData.try_emplace(row.character, row).second) {
            // Drops the rows built so far, so a caller that catches the exception finds an empty
            // map rather than half a roster.
            _charactersBalanceData.clear();
            throw std::invalid_argument(
                fmt::format(fmt::runtime(DuplicateCharacterMessage), engine::EnumName(row.character)));
        }
    }
}

// The reference points into the map and stays valid until Init runs again or the map's owner is
// destroyed. Moving the asset into a new one keeps it valid, because a std::map hands over its
// nodes.
const CharacterBalanceData& CharacterConfigAsset::GetCharacterData(shared::Character character) const {
    const auto found = _charactersBalanceData.find(character);
    if (found == _charactersBalanceData.end()) {
        throw std::invalid_argument(
            fmt::format(fmt::runtime(MissingCharacterMessage), engine::EnumName(character)));
    }
    return found->second;
}

// Searches puzzleIds only, so the weapon id of a fighter with an empty puzzleIds list gives All.
// In a roster built by Read an id has at most one owner; one passed straight to the constructor
// may have several, and the first row wins.
shared::Character CharacterConfigAsset::GetPuzzleCharacter(std::string_view puzzleId) const noexcept {
    for (const CharacterData& row : _characters) {
        if (std::find(row.puzzleIds.begin(), row.puzzleIds.end(), puzzleId) != row.puzzleIds.end()) {
            return row.character;
        }
    }
    return shared::Character::All;
}

}  // namespace gravetap::config
