// The interface's picture table: the shipped file gives every game value its picture, lookups follow
// their first-match and containment rules, and a table the interface would fail on is refused
// naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/ui/SpriteConfigAsset.h"
#include "tests/support/LogCapture.h"

namespace gravetap::ui {
namespace {

using nlohmann::json;
using shared::Character;
using shared::DamageType;
using shared::ResourceType;
using shared::ZombieType;

// Only a label for the reader, not a path that is opened: the text comes from ShippedDocument().
// Errors must repeat it word for word.
const char* const ShownName = "data/config/sprites.json";

std::filesystem::path ShippedFolder() { return app::ShippedDataDir() / "config"; }

// The sprite table is checked against the characters' rows, so each Load and Read here needs them.
// They are loaded once and shared.
const config::CharacterConfigAsset& Characters() {
    static const config::CharacterConfigAsset characters = config::CharacterConfigAsset::Load(ShippedFolder());
    return characters;
}

// Parses the file anew at every call, so a refusal case can edit its copy without affecting the
// next case.
json ShippedDocument() {
    std::ifstream file(ShippedFolder() / SpriteConfigAsset::FileName);
    return json::parse(file);
}

// Shared by the lookup tests, which only read it; tests that add rows build a table of their own.
const SpriteConfigAsset& Shipped() {
    static const SpriteConfigAsset asset = SpriteConfigAsset::Load(ShippedFolder(), Characters());
    return asset;
}

TEST(SpriteConfigAsset, ShippedFileGivesEveryGameValueItsPicture) {
    // Capture has to start before the load. The load is made directly and not through Shipped(),
    // whose static may already have been filled by an earlier test, with its warnings gone unseen.
    tests::LogCapture log(spdlog::level::warn);
    (void)SpriteConfigAsset::Load(ShippedFolder(), Characters());
    EXPECT_EQ(log.Text(), "") << "no unknown keys";
    const SpriteConfigAsset& asset = Shipped();
    EXPECT_EQ(asset.GetPriceIcon(ResourceType::Gold).coloredIcon, "price/Gold");
    EXPECT_EQ(asset.GetPriceIcon(ResourceType::Medals).grayscaledIcon, "price/Medals/gray");
    EXPECT_EQ(asset.GetCharInfoDamageIcon(DamageType::Fire), "damage/Fire");
    EXPECT_EQ(asset.GetPuzzleDamageIcon(DamageType::Acid, true), "damage/Acid/puzzleOutline");
    EXPECT_EQ(asset.GetPuzzleDamageIcon(DamageType::Acid, false), "damage/Acid/puzzle");
    EXPECT_EQ(asset.GetWaveSprite(ZombieType::Armor), "wave/Armor");
    EXPECT_EQ(asset.GetCharacterPortrait(Character::Mole), "portrait/Mole");
    // Walks the shipped characters, so an item added to them without a picture fails here under
    // its own id. The Hand's ids are weapons and are looked up in a separate table.
    for (const config::CharacterData& row : Characters().GetAllCharactersConfigData()) {
        for (const std::string& id : row.puzzleIds) {
            if (row.character == Character::Hand) {
                EXPECT_NE(asset.GetHandWeaponIcon(id), nullptr) << id;
            } else {
                // Stops at an item without a picture before the lines below dereference the
                // texture lookup; both pictures sit in the same row.
                ASSERT_NE(asset.GetPuzzleIconSprite(id), nullptr) << id;
                EXPECT_TRUE(asset.GetPuzzleIconTexture(id)->starts_with("puzzle/")) << id;
                // The slash makes the id match the whole last part of the path and not just the
                // tail of a longer name.
                EXPECT_TRUE(asset.GetPuzzleIconTexture(id)->ends_with("/" + id)) << id;
            }
        }
    }
    EXPECT_GE(asset.upgrades.size(), SpriteConfigAsset::MinUpgradeIcons);
    const std::vector<std::string> names = asset.AllSpriteNames();
    EXPECT_TRUE(std::ranges::is_sorted(names));
    // adjacent_find sees only equal neighbours, so it proves that names are unique only because
    // the list is sorted, which is checked first.
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "each name once";
    EXPECT_NE(std::ranges::find(names, "weapon/HandFire"), names.end());
}

TEST(SpriteConfigAsset, AcidAndFireBossesLookLikeTheirKinOthersHaveTheirOwn) {
    const SpriteConfigAsset& asset = Shipped();
    // The second argument is the boss flag: Acid and Fire must give the same look with and without
    // it, Armor two different ones. The last check changes the third argument alone, so its two
    // states need separate looks as well.
    EXPECT_EQ(asset.GetZombieMaterial(ZombieType::Acid, true, true),
              asset.GetZombieMaterial(ZombieType::Acid, false, true));
    EXPECT_EQ(asset.GetZombieMaterial(ZombieType::Fire, true, false),
              asset.GetZombieMaterial(ZombieType::Fire, false, false));
    EXPECT_NE(asset.GetZombieMaterial(ZombieType::Armor, true, true),
              asset.GetZombieMaterial(ZombieType::Armor, false, true));
    EXPECT_NE(asset.GetZombieMaterial(ZombieType::Basic, false, true),
              asset.GetZombieMaterial(ZombieType::Basic, false, false));
}

TEST(SpriteConfigAsset, PuzzlePicturesMatchByContainmentAndTheFirstWins) {
    SpriteConfigAsset asset;
    // The longer id goes in first on purpose. A lookup asks whether the icon's id contains the
    // item's id, so "PandaVest" stops at "PandaVestGold" although an exact row follows. The order
    // of rows therefore decides the result.
    asset.AddPuzzleIcon({"PandaVestGold", "equip/A", "puzzle/A"});
    asset.AddPuzzleIcon({"PandaVest", "equip/B", "puzzle/B"});
    ASSERT_NE(asset.GetPuzzleIconSprite("PandaVest"), nullptr);
    EXPECT_EQ(*asset.GetPuzzleIconSprite("PandaVest"), "equip/A") << "the icon id extends the item id";
    EXPECT_EQ(*asset.GetPuzzleIconTexture("PandaVest"), "puzzle/A");
    EXPECT_EQ(asset.GetPuzzleIconSprite("KittyCollar"), nullptr);
    asset.ClearPuzzleIcons();
    EXPECT_EQ(asset.GetPuzzleIconSprite("PandaVest"), nullptr);

    // Hand-weapon icons match exactly.
    asset.AddHandWeaponIcon({"HandFireGold", "weapon/X", "weapon/X"});
    // By the puzzle rule "HandFireGold" would have matched; here the result is null until the
    // exact id is added.
    EXPECT_EQ(asset.GetHandWeaponIcon("HandFire"), nullptr);
    asset.AddHandWeaponIcon({"HandFire", "weapon/HandFire", "weapon/HandFire"});
    ASSERT_NE(asset.GetHandWeaponIcon("HandFire"), nullptr);
    EXPECT_EQ(*asset.GetHandWeaponIcon("HandFire"), "weapon/HandFire");

    // Adding a second row for the same character does not replace the first: the earlier portrait
    // stays the answer.
    asset.AddCharacterPortrait({Character::Panda, "portrait/One"});
    asset.AddCharacterPortrait({Character::Panda, "portrait/Two"});
    EXPECT_EQ(asset.GetCharacterPortrait(Character::Panda), "portrait/One");
}

// A lookup that has to fail and the exact text it must fail with. The lookup is handed the empty
// table and discards any result.
struct MissingCase {
    const char* name;
    std::function<void(const SpriteConfigAsset&)> lookup;
    const char* error;
};

// Unlike the puzzle and hand-weapon lookups, which return null, these throw std::invalid_argument
// when there is no row, so their callers have no null to check for.
TEST(SpriteConfigAsset, MissingPicturesRaiseTheirFixedText) {
    const SpriteConfigAsset empty;
    const MissingCase cases[] = {
        {"price", [](const SpriteConfigAsset& a) { (void)a.GetPriceIcon(ResourceType::Gold); },
         SpriteConfigAsset::PriceIconError},
        {"puzzleDamage", [](const SpriteConfigAsset& a) { (void)a.GetPuzzleDamageIcon(DamageType::Fire, true); },
         SpriteConfigAsset::PuzzleDamageIconError},
        {"buyButton", [](const SpriteConfigAsset& a) { (void)a.GetCharBuyButtonDamageTypeIcon(DamageType::Fire); },
         SpriteConfigAsset::CharBuyButtonDamageTypeIconError},
        {"charInfo", [](const SpriteConfigAsset& a) { (void)a.GetCharInfoDamageIcon(DamageType::Fire); },
         SpriteConfigAsset::CharInfoDamageIconError},
        {"wave", [](const SpriteConfigAsset& a) { (void)a.GetWaveSprite(ZombieType::Fire); },
         SpriteConfigAsset::WaveSpriteError},
        {"portrait", [](const SpriteConfigAsset& a) { (void)a.GetCharacterPortrait(Character::Pig); },
         SpriteConfigAsset::CharacterPortraitError},
        {"material", [](const SpriteConfigAsset& a) { (void)a.GetZombieMaterial(ZombieType::Basic, true, true); },
         SpriteConfigAsset::ZombieMaterialError},
        {"upgrade", [](const SpriteConfigAsset& a) { (void)a.GetUpgradeIcon(0); }, SpriteConfigAsset::UpgradeIconError},
        // The shipped table has no None damage picture: a panel without damage shows none.
        {"noneDamage", [](const SpriteConfigAsset&) { (void)Shipped().GetCharInfoDamageIcon(DamageType::None); },
         SpriteConfigAsset::CharInfoDamageIconError},
    };
    for (const MissingCase& c : cases) {
        try {
            c.lookup(empty);
            // Records the failure without leaving the function, unlike FAIL, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::invalid_argument& error) {
            // Compares the characters and not the two pointers.
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }
    }
}

// change edits a parsed copy of the shipped file; field is the path the error must give, with
// positions in lists written in brackets.
struct RefusedCase {
    const char* name;
    std::function<void(json&)> change;
    const char* field;
};

class SpriteConfigAssetRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SpriteConfigAssetRefuses, NamingFileAndField) {
    // The edited copy is turned back into text and read from memory, so no file is written. The
    // characters are left as shipped, which makes the edit to the sprite table the only cause of a
    // refusal.
    json document = ShippedDocument();
    GetParam().change(document);
    try {
        (void)SpriteConfigAsset::Read(engine::ConfigReader::FromText(document.dump(), ShownName), Characters());
        FAIL() << "accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), ShownName);
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// A missing row is blamed on its list, such as _prices, while a wrong or repeated row is blamed on
// its own index and key, such as _prices[1].priceType. Edits go by position, so reordering the
// shipped lists changes what a case removes. TooFewUpgradeIcons erases 11 before 10, because
// erasing 10 first would shift the later entries down. FlagTwice appends a copy of the first flag
// and expects the error at index 1, so it relies on the shipped list holding exactly one flag.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteConfigAssetRefuses,
    ::testing::Values(
        RefusedCase{"CurrencyWithoutIcon", [](json& d) { d["_prices"].erase(2); }, "_prices"},
        RefusedCase{"CurrencyTwice", [](json& d) { d["_prices"][1]["priceType"] = "Gold"; }, "_prices[1].priceType"},
        RefusedCase{"UnknownCurrency", [](json& d) { d["_prices"][1]["priceType"] = "Diamonds"; },
                    "_prices[1].priceType"},
        RefusedCase{"EmptySprite", [](json& d) { d["_prices"][0]["coloredIcon"] = ""; }, "_prices[0].coloredIcon"},
        RefusedCase{"DamageKindWithoutIcon", [](json& d) { d["_damageTypes"].erase(4); }, "_damageTypes"},
        RefusedCase{"MissingDamageField", [](json& d) { d["_damageTypes"][0].erase("charInfoDamageIcon"); },
                    "_damageTypes[0].charInfoDamageIcon"},
        RefusedCase{"WaveKindWithoutIcon", [](json& d) { d["_waves"].erase(0); }, "_waves"},
        RefusedCase{"DefenderWithoutPortrait", [](json& d) { d["_portraits"].erase(3); }, "_portraits"},
        RefusedCase{"BossLookMissing", [](json& d) { d["_zombieMaterials"].erase(2); }, "_zombieMaterials"},
        RefusedCase{"LookTwice", [](json& d) { d["_zombieMaterials"][2]["isBoss"] = false; },
                    "_zombieMaterials[2].isBoss"},
        RefusedCase{"BadColour", [](json& d) { d["_zombieMaterials"][0]["alive"] = "green"; },
                    "_zombieMaterials[0].alive"},
        RefusedCase{"HandWeaponWithoutIcon", [](json& d) { d["_handWeaponIcons"].erase(1); }, "_handWeaponIcons"},
        RefusedCase{"ItemWithoutPicture", [](json& d) { d["_puzzleIcons"].erase(5); }, "_puzzleIcons"},
        RefusedCase{"TooFewUpgradeIcons", [](json& d) { d["upgrades"].erase(11); d["upgrades"].erase(10); }, "upgrades"},
        RefusedCase{"EmptyUpgradeIcon", [](json& d) { d["upgrades"][3] = ""; }, "upgrades[3]"},
        RefusedCase{"GradeColourMissing", [](json& d) { d["puzzleColors"].erase("goldColor"); },
                    "puzzleColors.goldColor"},
        RefusedCase{"FlagTwice", [](json& d) { d["laguages"].push_back(d["laguages"][0]); }, "laguages[1].language"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gravetap::ui
