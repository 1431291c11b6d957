// The authored roster: the shipped file loads and uses every kind of weapon; a roster that would
// break the game is refused with the file and the field named; rows and weapons are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "game/config/CharacterConfigAsset.h"
#include "tests/support/LogCapture.h"

namespace gravetap::config {
namespace {

using nlohmann::json;

// Checks the character roster's loader from both sides: the shipped file must load cleanly and
// cover the expected weapons, and single edits to it must be refused at an exact field. The
// refusal cases parse a new copy of the shipped document, change it, and send it as text through
// the same Read that checks a roster. The last tests look up rows and weapons, partly on small
// rosters built in code. This constant is the file name handed to the reader, and the one its
// errors must report back.
const char* const ShownName = "data/config/characters.json";

std::filesystem::path ShippedFolder() { return app::ShippedDataDir() / "config"; }

// Parses the file anew on each call, so a case can edit its document without affecting the others.
json ShippedDocument() {
    std::ifstream file(ShippedFolder() / config::CharacterConfigAsset::FileName);
    return json::parse(file);
}

// The edited document goes back to text first, so the reader parses it as it would a file's
// content, under the name the errors are expected to carry.
config::CharacterConfigAsset ReadDocument(const json& document) {
    return config::CharacterConfigAsset::Read(engine::ConfigReader::FromText(document.dump(), ShownName));
}

// Returns a reference into `document`, so edits through it change the document itself. Rows are
// found by name, while the expected field paths use positions; reordering the shipped rows
// therefore breaks the paths, not this lookup. A row that is not there throws a logic_error, which
// the refusal test does not catch as a ConfigError.
json& Row(json& document, shared::Character character) {
    for (json& row : document["characters"]) {
        if (row["character"] == engine::EnumName(character)) {
            return row;
        }
    }
    throw std::logic_error("no such row in the shipped file");
}

TEST(CharacterConfigAsset, ShippedRosterHasEveryFighterAndEveryKindOfWeapon) {
    // The capture must exist before Load, or warnings raised during loading would be missed.
    tests::LogCapture log(spdlog::level::warn);
    const config::CharacterConfigAsset asset = config::CharacterConfigAsset::Load(ShippedFolder());
    EXPECT_EQ(log.Text(), "") << "no unknown keys";
    EXPECT_GT(asset.handAttackSphereRadius, 0.0F);
    ASSERT_EQ(asset.GetAllCharactersConfigData().size(), 11U);

    std::set<shared::WeaponTag> tags;
    std::set<shared::PhysicsType> physics;
    std::set<shared::DamageType> types;
    bool projectile = false;
    for (const config::CharacterData& row : asset.GetAllCharactersConfigData()) {
        // Compares addresses, not contents: two separate lookups must lead to the same stored
        // weapon, so a pointer to a weapon can serve as its identity.
        EXPECT_EQ(&asset.GetCharacterData(row.character).Weapons().front(),
                  asset.GetCharacterData(row.character).GetWeaponData(0));
        for (const config::WeaponData& weapon : row.weaponsConfig.GetData()) {
            // These are the five tags that the count below expects. Physics is left out because it
            // is checked through its kind of reaction instead.
            for (const shared::WeaponTag tag : {shared::WeaponTag::UseSplash, shared::WeaponTag::Dot, shared::WeaponTag::Puddle,
                                        shared::WeaponTag::InstantAOE, shared::WeaponTag::None}) {
                if (weapon.HasTag(tag)) {
                    tags.insert(tag);
                }
            }
            // The reaction is collected only from weapons tagged Physics. One carrying the tag
            // without a real reaction would add None to the set and fail the comparison below.
            if (weapon.HasTag(shared::WeaponTag::Physics)) {
                physics.insert(weapon.physicsType);
            }
            types.insert(weapon.damageType);
            // Looks for at least one weapon that is aimed at the ground, does not strike instantly
            // and is not the Hand's.
            projectile = projectile || (weapon.targetType == config::TargetType::Land && !weapon.HasTag(shared::WeaponTag::InstantAOE) &&
                                        row.character != shared::Character::Hand);
        }
    }
    // The set holds nothing but the five tags tried above, so a size of five means that each is
    // used by some weapon.
    EXPECT_EQ(tags.size(), 5U);
    // Exact sets work both ways: a kind that no weapon uses any longer fails, and so does a kind
    // that is new to the shipped file.
    EXPECT_EQ(physics, (std::set{shared::PhysicsType::HandExplosion, shared::PhysicsType::Jump, shared::PhysicsType::Knockback,
                                 shared::PhysicsType::Salto}));
    EXPECT_EQ(types, (std::set{shared::DamageType::Acid, shared::DamageType::Armor, shared::DamageType::Basic, shared::DamageType::Electro,
                               shared::DamageType::Fire}));
    EXPECT_TRUE(projectile);
}

// The Hand needs its base weapon, aimed at a zombie, and exactly one ground weapon for each of
// four pools.
TEST(CharacterConfigAsset, ShippedHandHasItsBaseWeaponAndOneWeaponPerAreaPool) {
    const config::CharacterConfigAsset asset = config::CharacterConfigAsset::Load(ShippedFolder());
    const config::CharacterBalanceData& hand = asset.GetCharacterData(shared::Character::Hand);
    ASSERT_NE(hand.GetWeaponData(config::CharacterConfigAsset::HandBaseWeapon), nullptr);
    EXPECT_EQ(hand.GetWeaponData(config::CharacterConfigAsset::HandBaseWeapon)->targetType, config::TargetType::Zombie);
    // The pools HandFire, HandExplosion, HandAcid and HandElectro, chosen by type and reaction.
    std::multiset<std::string> pools;
    // A multiset keeps duplicates, so two weapons falling into the same pool fail the comparison,
    // which a plain set would hide.
    for (const config::WeaponData& weapon : hand.Weapons()) {
        if (weapon.targetType != config::TargetType::Land) {
            continue;
        }
        // Fire is the one damage type shared by two pools, so the reaction decides: HandExplosion
        // goes to the explosion pool, and any other reaction to HandFire.
        if (weapon.damageType == shared::DamageType::Fire) {
            pools.insert(weapon.physicsType == shared::PhysicsType::HandExplosion ? "HandExplosion" : "HandFire");
        } else {
            // The other pools take their name from the damage type, so Acid gives "HandAcid". A
            // type without a pool, such as Basic, would give "HandBasic" and fail below.
            pools.insert("Hand" + engine::EnumName(weapon.damageType));
        }
    }
    EXPECT_EQ(pools, (std::multiset<std::string>{"HandAcid", "HandElectro", "HandExplosion", "HandFire"}));
}

TEST(CharacterConfigAsset, PuzzleItemsBelongToTheirFirstOwner) {
    const config::CharacterConfigAsset asset = config::CharacterConfigAsset::Load(ShippedFolder());
    for (const config::CharacterData& row : asset.GetAllCharactersConfigData()) {
        for (const std::string& id : row.puzzleIds) {
            // Because each row must get its own character back, this also fails if two shipped
            // rows list the same item: the later row would be told the first owner.
            EXPECT_EQ(asset.GetPuzzleCharacter(id), row.character) << id;
        }
    }
    // Character::All stands for "nobody owns it", so callers get an answer for an unknown item
    // instead of an exception.
    EXPECT_EQ(asset.GetPuzzleCharacter("NoSuchItem"), shared::Character::All);
    EXPECT_EQ(asset.GetPuzzleCharacter("TankCannon"), shared::Character::All) << "the tank has no collection items";
}

// One way to break the shipped roster. `name` becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores. `change` edits the parsed document in place,
// and `field` is the exact path that the error must report.
struct RefusedCase {
    const char* name;
    std::function<void(json&)> change;
    const char* field;
};

class CharacterConfigAssetRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CharacterConfigAssetRefuses, NamingFileAndField) {
    json document = ShippedDocument();
    // The edit runs outside the try block, so a mistake in the case itself, such as a missing row,
    // fails the test instead of passing for a refusal.
    GetParam().change(document);
    try {
        (void)ReadDocument(document);
        FAIL() << "accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), ShownName);
        // The path must match exactly. A document refused for some other reason, at another field,
        // does not count.
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// Rows of the shipped file: 0 Hand, 1 Panda, 2 Kitty, 3 Lizard, ... 9 Tankist, 10 Tank.
INSTANTIATE_TEST_SUITE_P(
    Roster, CharacterConfigAssetRefuses,
    ::testing::Values(
        RefusedCase{"DuplicateCharacter", [](json& d) { d["characters"][2]["character"] = "Panda"; },
                    "characters[2].character"},
        RefusedCase{"MissingRow", [](json& d) { d["characters"].erase(5); }, "characters"},
        RefusedCase{"RowForAll", [](json& d) { d["characters"][1]["character"] = "All"; },
                    "characters[1].character"},
        RefusedCase{"PuddleWithoutDot",
                    [](json& d) { Row(d, shared::Character::Lizard)["weaponsConfig"][1]["tags"] = "Puddle"; },
                    "characters[3].weaponsConfig[1].tags"},
        RefusedCase{"PuddleOfElectro",
                    [](json& d) {
                        // Only the damage type changes; the weapon keeps its shipped tags, so the
                        // error has to fall on damageType and not on tags.
                        json& weapon = Row(d, shared::Character::Lizard)["weaponsConfig"][1];
                        weapon["damageType"] = "Electro";
                    },
                    "characters[3].weaponsConfig[1].damageType"},
        RefusedCase{"NegativeHirePrice", [](json& d) { Row(d, shared::Character::Kitty)["priceCreate"] = "-800"; },
                    "characters[2].priceCreate"},
        RefusedCase{"NegativeUpgradePrice", [](json& d) { Row(d, shared::Character::Kitty)["priceUpgradeBase"] = "-1"; },
                    "characters[2].priceUpgradeBase"},
        RefusedCase{"PriceThatFalls", [](json& d) { Row(d, shared::Character::Kitty)["priceUpgradeMultiplier"] = 0.5; },
                    "characters[2].priceUpgradeMultiplier"},
        RefusedCase{"NegativeCooldown", [](json& d) { Row(d, shared::Character::Pig)["cooldown"] = -1; },
                    "characters[5].cooldown"},
        RefusedCase{"NegativeWeaponCooldown",
                    [](json& d) { Row(d, shared::Character::Hand)["weaponsConfig"][0]["cooldown"] = -0.25; },
                    "characters[0].weaponsConfig[0].cooldown"},
        RefusedCase{"NoCooldownAtAll",
                    [](json& d) { Row(d, shared::Character::Hand)["weaponsConfig"][2]["cooldown"] = 0; },
                    "characters[0].weaponsConfig[2].cooldown"},
        RefusedCase{"EmptyWeaponList", [](json& d) { Row(d, shared::Character::Tank)["weaponsConfig"] = json::array(); },
                    "characters[10].weaponsConfig"},
        RefusedCase{"NoneWithOtherTags",
                    [](json& d) { Row(d, shared::Character::Kitty)["weaponsConfig"][2]["tags"] = "None, Dot"; },
                    "characters[2].weaponsConfig[2].tags"},
        RefusedCase{"PhysicsWithoutReaction",
                    [](json& d) { Row(d, shared::Character::Pig)["weaponsConfig"][1]["physicsType"] = "None"; },
                    "characters[5].weaponsConfig[1].physicsType"},
        RefusedCase{"ReactionWithoutPhysics",
                    [](json& d) { Row(d, shared::Character::Racoon)["weaponsConfig"][0]["physicsType"] = "Jump"; },
                    "characters[4].weaponsConfig[0].tags"},
        RefusedCase{"UnknownEffect",
                    [](json& d) { Row(d, shared::Character::Racoon)["weaponsConfig"][0]["hitFx"] = "Sparkles"; },
                    "characters[4].weaponsConfig[0].hitFx"},
        RefusedCase{"LandWithoutDamageType",
                    [](json& d) { Row(d, shared::Character::Mole)["weaponsConfig"][1]["damageType"] = "None"; },
                    "characters[8].weaponsConfig[1].damageType"},
        RefusedCase{"HandAreaOfBasic",
                    [](json& d) { Row(d, shared::Character::Hand)["weaponsConfig"][4]["damageType"] = "Basic"; },
                    "characters[0].weaponsConfig[4].damageType"},
        RefusedCase{"HandWithoutBase",
                    [](json& d) {
                        json& hand = Row(d, shared::Character::Hand);
                        // The weapon id and the puzzle id change together. Renaming just one would
                        // put the two lists out of step, which is refused by itself, as the
                        // PuzzleIdsOutOfStep case shows, and the missing base weapon might not be
                        // what gets reported.
                        hand["weaponsConfig"][0]["id"] = "HandStick";
                        hand["puzzleIds"][0] = "HandStick";
                    },
                    "characters[0].weaponsConfig"},
        RefusedCase{"PuzzleIdsOutOfStep", [](json& d) { Row(d, shared::Character::Panda)["puzzleIds"][1] = "PandaVest"; },
                    "characters[1].puzzleIds[1]"},
        RefusedCase{"FirstWeaponNotOpen",
                    [](json& d) { Row(d, shared::Character::Panda)["weaponsConfig"][0]["tags"] = "None"; },
                    "characters[1].weaponsConfig[0].tags"},
        RefusedCase{"WeaponIdTwice",
                    [](json& d) {
                        json& kitty = Row(d, shared::Character::Kitty);
                        // Kitty takes over an id of Panda's, again in both lists to keep them in
                        // step. Panda's row comes first, so the repeat is reported at Kitty's,
                        // characters[2].
                        kitty["weaponsConfig"][1]["id"] = "PandaShockgun";
                        kitty["puzzleIds"][1] = "PandaShockgun";
                    },
                    "characters[2].weaponsConfig[1].id"},
        RefusedCase{"TankWithoutAreaType",
                    [](json& d) {
                        json& weapon = Row(d, shared::Character::Tank)["weaponsConfig"][0];
                        weapon["damageType"] = "None";
                        // A ground weapon without a damage type is refused for any fighter, as the
                        // LandWithoutDamageType case shows. Aiming this one at a zombie takes that
                        // rule out of play, which leaves the tank's own need for an area type.
                        weapon["targetType"] = "Zombie";
                        weapon["tags"] = "Physics";
                    },
                    "characters[10].weaponsConfig[0].damageType"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return param.param.name; });

// The smallest row these lookups need: a character and one weapon with an id made from the name,
// such as "PandaGun". The other fields keep their defaults, so the row is meant for Init and not
// for the file checks.
config::CharacterData MakeRow(shared::Character character) {
    config::CharacterData row;
    row.character = character;
    config::WeaponData weapon;
    weapon.id = engine::EnumName(character) + "Gun";
    row.weaponsConfig.Add(weapon);
    return row;
}

TEST(CharacterConfigAsset, MissingRowIsAnArgumentErrorNamingTheCharacter) {
    config::CharacterConfigAsset asset({MakeRow(shared::Character::Hand), MakeRow(shared::Character::Panda)});
    // The asset is built from rows here and not loaded, so the test calls Init itself before
    // looking anything up.
    asset.Init();
    EXPECT_EQ(asset.GetCharacterData(shared::Character::Panda).Character(), shared::Character::Panda);
    try {
        (void)asset.GetCharacterData(shared::Character::Mole);
        FAIL() << "found";
    } catch (const std::invalid_argument& error) {
        // The whole text is compared, so the message must name the character that was asked for.
        EXPECT_STREQ(error.what(), "CHARACTER DATA FOR Mole DOES NOT EXIST");
    }
}

TEST(CharacterConfigAsset, InitRefusesACharacterListedTwice) {
    config::CharacterConfigAsset asset({MakeRow(shared::Character::Panda), MakeRow(shared::Character::Panda)});
    EXPECT_THROW(asset.Init(), std::invalid_argument);
    // After Init has thrown, the lookup must throw too: neither of the two Panda rows may be
    // served from a half-built index.
    EXPECT_THROW((void)asset.GetCharacterData(shared::Character::Panda), std::invalid_argument);
}

TEST(CharacterBalanceData, FindsWeaponsByIndexAndIdAndLogsAWrongIndex) {
    const config::CharacterConfigAsset asset = config::CharacterConfigAsset::Load(ShippedFolder());
    const config::CharacterBalanceData& panda = asset.GetCharacterData(shared::Character::Panda);
    EXPECT_EQ(panda.HirePrice(), bignum::InfInt(200));
    EXPECT_EQ(panda.GetWeaponsCount(), 4);
    const config::WeaponData* minigun = panda.GetWeaponData("PandaMinigun");
    ASSERT_NE(minigun, nullptr);
    // Panda has four weapons, with indexes 0 to 3, so the minigun is the last one.
    EXPECT_EQ(panda.GetWeaponIndex(*minigun), 3);
    // Asking Panda about another fighter's weapon is not an error: the search by id gives null,
    // and the search by object gives -1.
    EXPECT_EQ(panda.GetWeaponData("KittyUzi"), nullptr);
    EXPECT_EQ(panda.GetWeaponIndex(*asset.GetCharacterData(shared::Character::Kitty).GetWeaponData(0)), -1);

    // The nearest wrong indexes on either side of the valid range 0 to 3.
    for (const int index : {-1, 4}) {
        // A new capture for each index, so the message logged for -1 cannot satisfy the check for
        // 4.
        tests::LogCapture log;
        EXPECT_EQ(panda.GetWeaponData(index), nullptr);
        EXPECT_NE(log.Text().find("Try to get WRONG weapon balance data"), std::string::npos) << index;
    }
}

}  // namespace
}  // namespace gravetap::config
