// Reads sprites.json and refuses a table the interface would fail on in play: a currency, damage
// kind, wave kind, defender, hand weapon or collection item without its picture, a value listed
// twice (only the first would ever show), an empty sprite name.
#include "game/ui/SpriteConfigAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/config/ConfigReader.h"
#include "engine/config/ConfigVectors.h"
#include "engine/logging/Log.h"
#include "game/config/CharacterConfigAsset.h"

namespace gravetap::ui {

namespace {

using engine::ConfigReader;
using shared::Character;
using shared::DamageType;
using shared::ResourceType;
using shared::ZombieType;

// Turns the sprite table into an SpriteConfigAsset and answers lookups in it. Load opens the file
// and Read fills the asset: single sprites and colours come first, then the keyed lists, which
// ReadKeyed checks for duplicates and for missing entries against fixed kinds or ids taken from
// the character config. After that the lookups scan the small lists with FindFirst. Lookups by
// kind throw when nothing matches, while lookups by id return null. AllSpriteNames gathers the
// picture names from the loaded asset.
std::string ReadSprite(const ConfigReader& reader, std::string_view key) {
    std::string name = reader.ReadString(key);
    if (name.empty()) {
        reader.Fail(key, "a sprite name must not be empty");
    }
    return name;
}

// Gives ReadKeyed one name for any key type it reports as missing. Enums go through this template;
// strings and boss looks have overloads of their own.
template <engine::NamedEnum E>
std::string KeyName(E value) {
    return engine::EnumName(value);
}
std::string KeyName(const std::string& value) { return value; }
// A boss look reads as the kind's name followed by " bosses", so the error tells it apart from the
// ordinary look of the same kind.
std::string KeyName(const std::pair<ZombieType, bool>& look) {
    return engine::EnumName(look.first) + (look.second ? " bosses" : "");
}

/// The records of the array under `key`, each read by `read`; `keyOf` gives the value a record
/// stands for, named `field` in errors. A value listed twice, or one of `required` missing, fails.
template <typename Record, typename Key, typename ReadOne, typename KeyOf>
std::vector<Record> ReadKeyed(const ConfigReader& reader, std::string_view key, const char* field,
                              const std::vector<Key>& required, ReadOne readOne, KeyOf keyOf) {
    const std::size_t count = reader.ArraySize(key);
    std::vector<Record> records;
    records.reserve(count);
    // Holds the values seen so far; it serves both the duplicate check in the loop and the search
    // for missing values after it.
    std::set<Key> listed;
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigReader item = reader.Item(key, i);
        Record record = readOne(item);
        // insert reports false when the value is already present, so the second record of a pair
        // is the one blamed. The key has to be taken here, before the record is moved into the
        // result.
        if (!listed.insert(keyOf(record)).second) {
            item.Fail(field, "listed twice; only the first would ever show");
        }
        // Must follow the reading of the record, since a key counts as unread until something has
        // asked for it.
        item.WarnUnreadKeys();
        records.push_back(std::move(record));
    }
    // Checks in one direction only: a record for a value outside the required list is accepted. A
    // value required twice needs just one record.
    for (const Key& value : required) {
        if (!listed.contains(value)) {
            reader.Fail(key, fmt::format("no entry for {}", KeyName(value)));
        }
    }
    return records;
}

// Shared by hand weapons and collection items, so both need a texture as well as a sprite. The id
// itself may be any string here; the checks in ReadKeyed decide whether it is a duplicate.
PuzzleIcon ReadPuzzleIcon(const ConfigReader& item) {
    return PuzzleIcon{item.ReadString("id"), ReadSprite(item, "sprite"), ReadSprite(item, "texture")};
}

// Takes every row, the hand included, so each configured character must have a portrait.
std::vector<Character> CharactersOf(const config::CharacterConfigAsset& characters) {
    std::vector<Character> result;
    for (const config::CharacterData& row : characters.GetAllCharactersConfigData()) {
        result.push_back(row.character);
    }
    return result;
}

// The hand is left out because its icons are demanded separately, by weapon id, through
// HandWeaponIdsOf. An id shared by several characters appears several times in the result, which
// ReadKeyed tolerates.
std::vector<std::string> PuzzleIdsOf(const config::CharacterConfigAsset& characters) {
    std::vector<std::string> result;
    for (const config::CharacterData& row : characters.GetAllCharactersConfigData()) {
        if (row.character != Character::Hand) {
            result.insert(result.end(), row.puzzleIds.begin(), row.puzzleIds.end());
        }
    }
    return result;
}

// The counterpart of PuzzleIdsOf: only the hand's weapons count, each by its own id.
std::vector<std::string> HandWeaponIdsOf(const config::CharacterConfigAsset& characters) {
    std::vector<std::string> result;
    for (const config::CharacterData& row : characters.GetAllCharactersConfigData()) {
        if (row.character == Character::Hand) {
            for (const config::WeaponData& weapon : row.weaponsConfig.GetData()) {
                result.push_back(weapon.id);
            }
        }
    }
    return result;
}

// The damage kinds that must each have a record at load. A kind added to the enum but not to this
// list would load without its icons, and the getters would then throw in play.
const std::vector<DamageType> Kinds{DamageType::Acid, DamageType::Armor, DamageType::Basic, DamageType::Electro,
                                    DamageType::Fire};
// Serves two checks: each kind needs a wave icon, and each kind needs an ordinary look, from which
// the list of boss looks is also derived.
const std::vector<ZombieType> ZombieKinds{ZombieType::Acid, ZombieType::Armor, ZombieType::Basic,
                                          ZombieType::Electro, ZombieType::Fire};

// Returns a pointer to the first match in the range, or null. It points into the range itself, so
// pass a container that outlives the use of the result, not a temporary.
template <typename Range, typename Predicate>
auto FindFirst(const Range& range, Predicate predicate) {
    const auto found = std::ranges::find_if(range, predicate);
    return found == range.end() ? nullptr : &*found;
}

}  // namespace

SpriteConfigAsset SpriteConfigAsset::Load(const std::filesystem::path& configFolder,
                                          const config::CharacterConfigAsset& characters) {
    return Read(ConfigReader::FromFile(configFolder / FileName), characters);
}

// The calls to WarnUnreadKeys come after the last read from their reader, as an earlier call would
// warn of keys still to be read. Unknown keys only warn, whereas an empty sprite name or a missing
// required entry is refused.
SpriteConfigAsset SpriteConfigAsset::Read(const ConfigReader& reader, const config::CharacterConfigAsset& characters) {
    SpriteConfigAsset asset;
    const std::size_t upgradeCount = reader.ArraySize("upgrades");
    asset.upgrades = reader.ReadStringList("upgrades");
    if (upgradeCount < MinUpgradeIcons) {
        reader.Fail("upgrades", fmt::format("needs at least {} icons, found {}", MinUpgradeIcons, upgradeCount));
    }
    // The names arrive as a plain list that does not pass through ReadSprite, so the same rule
    // against empty names is applied here, with the index in the error: the second icon is
    // reported as upgrades[1].
    for (std::size_t i = 0; i < asset.upgrades.size(); ++i) {
        if (asset.upgrades[i].empty()) {
            reader.Fail(fmt::format("upgrades[{}]", i), "a sprite name must not be empty");
        }
    }
    const ConfigReader colours = reader.Child("puzzleColors");
    asset.puzzleColors = PuzzleItemColors{
        engine::ReadColour(colours, "simpleColor"), engine::ReadColour(colours, "bronzeColor"),
        engine::ReadColour(colours, "silverColor"), engine::ReadColour(colours, "goldColor"),
        engine::ReadColour(colours, "diamondColor")};
    colours.WarnUnreadKeys();
    const ConfigReader backs = reader.Child("charBuyButtonBacks");
    asset.charBuyButtonBacks = CharBuyButtonBacks{ReadSprite(backs, "handBack"), ReadSprite(backs, "charBack"),
                                                  ReadSprite(backs, "disableBack")};
    backs.WarnUnreadKeys();
    const ConfigReader hud = reader.Child("hud");
    asset.hud = HudSprites{ReadSprite(hud, "button"), ReadSprite(hud, "badge"), ReadSprite(hud, "panel"),
                           ReadSprite(hud, "barBack"), ReadSprite(hud, "barFill")};
    hud.WarnUnreadKeys();
    const ConfigReader buy = reader.Child("upgradeItemUI");
    asset.upgradeItemUI = UpgradeItemUiBuyButtonSprite{ReadSprite(buy, "colored"), ReadSprite(buy, "grayscaled")};
    buy.WarnUnreadKeys();
    const ConfigReader preferences = reader.Child("preferencesButtons");
    asset.preferencesButtons =
        PreferencesWindowButtons{ReadSprite(preferences, "musicOn"), ReadSprite(preferences, "musicOff"),
                                 ReadSprite(preferences, "soundOn"), ReadSprite(preferences, "soundOff")};
    preferences.WarnUnreadKeys();

    // These five resource types must each have both a coloured and a greyed icon. GetPriceIcon
    // finds a record for each of them in an asset that loaded.
    asset._prices = ReadKeyed<PriceIcon>(
        reader, "_prices", "priceType",
        std::vector{ResourceType::Gold, ResourceType::Medals, ResourceType::Gasoline, ResourceType::Box,
                    ResourceType::SuperBox},
        [](const ConfigReader& item) {
            return PriceIcon{item.ReadEnum<ResourceType>("priceType"), ReadSprite(item, "coloredIcon"),
                             ReadSprite(item, "grayscaledIcon")};
        },
        [](const PriceIcon& icon) { return icon.priceType; });
    // One record holds four pictures for a damage kind. The three damage icon getters draw on the
    // same record, so a kind is either complete for all of them or refused at load.
    asset._damageTypes = ReadKeyed<DamageTypeIcon>(
        reader, "_damageTypes", "damageType", Kinds,
        [](const ConfigReader& item) {
            return DamageTypeIcon{item.ReadEnum<DamageType>("damageType"), ReadSprite(item, "puzzleIcon"),
                                  ReadSprite(item, "puzzleIconOutline"), ReadSprite(item, "charBuyButtonIcon"),
                                  ReadSprite(item, "charInfoDamageIcon")};
        },
        [](const DamageTypeIcon& icon) { return icon.damageType; });
    asset._waves = ReadKeyed<ZombieWaveIcon>(
        reader, "_waves", "zombieType", ZombieKinds,
        [](const ConfigReader& item) {
            return ZombieWaveIcon{item.ReadEnum<ZombieType>("zombieType"), ReadSprite(item, "icon")};
        },
        [](const ZombieWaveIcon& icon) { return icon.zombieType; });
    asset._portraits = ReadKeyed<CharacterPortrait>(
        reader, "_portraits", "character", CharactersOf(characters),
        [](const ConfigReader& item) {
            return CharacterPortrait{item.ReadEnum<Character>("character"), ReadSprite(item, "portrait")};
        },
        [](const CharacterPortrait& portrait) { return portrait.character; });
    // Acid and fire bosses borrow their kin's look, so only the other bosses need one.
    std::vector<std::pair<ZombieType, bool>> looks;
    // Five ordinary looks and three boss looks result, for armor, basic and electro, so the table
    // needs at least eight records.
    for (const ZombieType kind : ZombieKinds) {
        looks.emplace_back(kind, false);
        if (kind != ZombieType::Acid && kind != ZombieType::Fire) {
            looks.emplace_back(kind, true);
        }
    }
    // The key is the pair of kind and boss flag, so a kind may appear twice as long as the flags
    // differ. Errors about a duplicate point at isBoss, the second half of that pair.
    asset._zombieMaterials = ReadKeyed<ZombieMaterial>(
        reader, "_zombieMaterials", "isBoss", looks,
        [](const ConfigReader& item) {
            return ZombieMaterial{item.ReadEnum<ZombieType>("zombieType"), item.ReadBool("isBoss"),
                                  engine::ReadColour(item, "alive"), engine::ReadColour(item, "dead")};
        },
        [](const ZombieMaterial& material) { return std::pair{material.zombieType, material.isBoss}; });
    asset._handWeaponIcons = ReadKeyed<PuzzleIcon>(reader, "_handWeaponIcons", "id", HandWeaponIdsOf(characters),
                                                   ReadPuzzleIcon, [](const PuzzleIcon& icon) { return icon.id; });
    // Ids are compared whole here, both for duplicates and for missing entries, unlike the looser
    // search that the puzzle icon getters use later.
    asset._puzzleIcons = ReadKeyed<PuzzleIcon>(reader, "_puzzleIcons", "id", PuzzleIdsOf(characters),
                                               ReadPuzzleIcon, [](const PuzzleIcon& icon) { return icon.id; });
    // No language is required, so an empty list loads; a language listed twice is still refused.
    asset.laguages = ReadKeyed<LanguageFlag>(
        reader, "laguages", "language", std::vector<std::string>{},
        [](const ConfigReader& item) { return LanguageFlag{item.ReadString("language"), ReadSprite(item, "sprite")}; },
        [](const LanguageFlag& flag) { return flag.language; });
    reader.WarnUnreadKeys();
    return asset;
}

// The reference points into the asset and is good only as long as the asset and its list stay in
// place.
const PriceIcon& SpriteConfigAsset::GetPriceIcon(ResourceType type) const {
    if (const PriceIcon* icon = FindFirst(_prices, [type](const PriceIcon& i) { return i.priceType == type; })) {
        return *icon;
    }
    throw std::invalid_argument(PriceIconError);
}

// The common search behind the three damage icon getters. Each passes its own message, so the
// exception names the picture that was asked for and not just the kind.
const DamageTypeIcon& SpriteConfigAsset::DamageIcon(DamageType type, const char* error) const {
    if (const DamageTypeIcon* icon =
            FindFirst(_damageTypes, [type](const DamageTypeIcon& i) { return i.damageType == type; })) {
        return *icon;
    }
    throw std::invalid_argument(error);
}

const std::string& SpriteConfigAsset::GetPuzzleDamageIcon(DamageType type, bool withOutline) const {
    const DamageTypeIcon& icon = DamageIcon(type, PuzzleDamageIconError);
    return withOutline ? icon.puzzleIconOutline : icon.puzzleIcon;
}

const std::string& SpriteConfigAsset::GetCharBuyButtonDamageTypeIcon(DamageType type) const {
    return DamageIcon(type, CharBuyButtonDamageTypeIconError).charBuyButtonIcon;
}

const std::string& SpriteConfigAsset::GetCharInfoDamageIcon(DamageType type) const {
    return DamageIcon(type, CharInfoDamageIconError).charInfoDamageIcon;
}

const std::string& SpriteConfigAsset::GetWaveSprite(ZombieType type) const {
    if (const ZombieWaveIcon* icon = FindFirst(_waves, [type](const ZombieWaveIcon& i) { return i.zombieType == type; })) {
        return icon->icon;
    }
    throw std::invalid_argument(WaveSpriteError);
}

const std::string& SpriteConfigAsset::GetCharacterPortrait(Character character) const {
    if (const CharacterPortrait* portrait =
            FindFirst(_portraits, [character](const CharacterPortrait& p) { return p.character == character; })) {
        return portrait->portrait;
    }
    throw std::invalid_argument(CharacterPortraitError);
}

const glm::vec3& SpriteConfigAsset::GetZombieMaterial(ZombieType type, bool isBoss, bool alive) const {
    // Must come before the search: load demands no boss look for these two kinds, so looking for
    // one could find nothing and throw. An acid boss is therefore searched as {Acid, false} and
    // gets the ordinary acid colours. This also means a boss record for acid or fire is never
    // used.
    if (isBoss && (type == ZombieType::Acid || type == ZombieType::Fire)) {
        engine::Log::Info("fire or acid boss");
        isBoss = false;
    }
    if (const ZombieMaterial* material = FindFirst(_zombieMaterials, [type, isBoss](const ZombieMaterial& m) {
            return m.zombieType == type && m.isBoss == isBoss;
        })) {
        return alive ? material->alive : material->dead;
    }
    throw std::invalid_argument(ZombieMaterialError);
}

// The index counts from zero in file order. Load guarantees at least MinUpgradeIcons entries, so
// lower indices are always present in a loaded asset; one equal to the size already throws.
const std::string& SpriteConfigAsset::GetUpgradeIcon(std::size_t index) const {
    if (index >= upgrades.size()) {
        throw std::invalid_argument(UpgradeIconError);
    }
    return upgrades[index];
}

// Needs the whole id to match and returns null for an unknown one, which callers must check before
// use.
const std::string* SpriteConfigAsset::GetHandWeaponIcon(std::string_view id) const noexcept {
    const PuzzleIcon* icon = FindFirst(_handWeaponIcons, [id](const PuzzleIcon& i) { return i.id == id; });
    return icon == nullptr ? nullptr : &icon->sprite;
}

// The given id need only occur somewhere inside a record's id: "axe" finds "hero_axe_2". The first
// such record in file order wins, and an empty id matches the first record of all. Null means that
// no record contains it.
const std::string* SpriteConfigAsset::GetPuzzleIconSprite(std::string_view id) const noexcept {
    const PuzzleIcon* icon =
        FindFirst(_puzzleIcons, [id](const PuzzleIcon& i) { return i.id.find(id) != std::string::npos; });
    return icon == nullptr ? nullptr : &icon->sprite;
}

// Follows the same search as GetPuzzleIconSprite, so one id yields the sprite and the texture of
// the same record. Keep the two predicates alike.
const std::string* SpriteConfigAsset::GetPuzzleIconTexture(std::string_view id) const noexcept {
    const PuzzleIcon* icon =
        FindFirst(_puzzleIcons, [id](const PuzzleIcon& i) { return i.id.find(id) != std::string::npos; });
    return icon == nullptr ? nullptr : &icon->texture;
}

const glm::vec3& SpriteConfigAsset::GetPuzzleLevelColor(shared::PuzzleLevel grade) const noexcept {
    switch (grade) {
        case shared::PuzzleLevel::Bronze:
            return puzzleColors.bronzeColor;
        case shared::PuzzleLevel::Silver:
            return puzzleColors.silverColor;
        case shared::PuzzleLevel::Gold:
            return puzzleColors.goldColor;
        case shared::PuzzleLevel::Diamond:
            return puzzleColors.diamondColor;
        // Blocked items share the simple colour. Both are listed instead of using a default, so
        // that a compiler with switch warnings on can point out a grade added later.
        case shared::PuzzleLevel::Blocked:
        case shared::PuzzleLevel::Simple:
            break;
    }
    return puzzleColors.simpleColor;
}

// The set removes names used in several places and leaves the result sorted. A new sprite field
// has to be added here as well, or its name will be missing from the list. Zombie materials are
// absent because they hold colours, not pictures.
std::vector<std::string> SpriteConfigAsset::AllSpriteNames() const {
    std::set<std::string> names(upgrades.begin(), upgrades.end());
    names.insert({charBuyButtonBacks.handBack, charBuyButtonBacks.charBack, charBuyButtonBacks.disableBack,
                  hud.button, hud.badge, hud.panel, hud.barBack, hud.barFill, upgradeItemUI.colored, upgradeItemUI.grayscaled, preferencesButtons.musicOn,
                  preferencesButtons.musicOff, preferencesButtons.soundOn, preferencesButtons.soundOff});
    for (const LanguageFlag& flag : laguages) {
        names.insert(flag.sprite);
    }
    for (const PriceIcon& icon : _prices) {
        names.insert({icon.coloredIcon, icon.grayscaledIcon});
    }
    for (const DamageTypeIcon& icon : _damageTypes) {
        names.insert({icon.puzzleIcon, icon.puzzleIconOutline, icon.charBuyButtonIcon, icon.charInfoDamageIcon});
    }
    for (const ZombieWaveIcon& icon : _waves) {
        names.insert(icon.icon);
    }
    for (const CharacterPortrait& portrait : _portraits) {
        names.insert(portrait.portrait);
    }
    // Both lists hold the same record type, so one loop covers them; the textures are gathered
    // along with the sprites.
    for (const std::vector<PuzzleIcon>* icons : {&_handWeaponIcons, &_puzzleIcons}) {
        for (const PuzzleIcon& icon : *icons) {
            names.insert({icon.sprite, icon.texture});
        }
    }
    // Read refuses empty names, but an asset filled in another way may hold fields left empty, and
    // those name no picture.
    names.erase(std::string{});
    return {names.begin(), names.end()};
}

}  // namespace gravetap::ui
