// The roster's save file: the whole roster written and read back by a second roster, the form of the
// file, and loads that stop at a faulty or missing entry, or at a file that is no save at all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterCollection.h"
#include "game/shared/UpgradeType.h"
#include "tests/combat/BoughtUpgrade.h"
#include "tests/combat/RosterRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using nlohmann::json;

// Writes a save with one roster and reads it with another built on the same field, since both use
// the same file path. A reader loads while it is being built, so the file must be in place before
// BuildRoster is called.
class CharacterCollectionSaveTest : public rig::RosterField {
protected:
    /// A roster worth saving: four animals with their own weapons, levels and factors, the tankist,
    /// and a Hand with another weapon and two levels.
    void Play(CharacterCollection& roster) {
        // Weapon 1 and two level-ups set the Panda apart from a fresh hire, so a value lost in the
        // save shows up.
        Hire(roster, shared::Character::Panda, 1);
        roster.UpgradeCharacter(shared::Character::Panda);
        roster.UpgradeCharacter(shared::Character::Panda);
        Hire(roster, shared::Character::Kitty);
        // A factor of 4 paid in gasoline is kept apart from the ordinary one. The target is set
        // afterwards, because Bought is not given one.
        config::UpgradeBalanceData gasoline =
            rig::Bought(shared::UpgradeType::MultiProfit, 4, shared::ResourceType::Gasoline);
        gasoline.Character = shared::Character::Kitty;
        roster.ApplyUpgrade(gasoline);
        Hire(roster, shared::Character::Lizard);
        // Bought directly, because this hire also passes a piece of equipment.
        roster.BuyCharacter(shared::Character::Mole, *roster.Find(shared::Character::Mole)->Model().Data()->GetWeaponData(0),
                            "MoleHelmet");
        Hire(roster, shared::Character::Tankist);
        // Two level-ups take the Hand from level 1 to 3, the level expected after loading.
        roster.UpgradeCharacter(shared::Character::Hand);
        roster.UpgradeCharacter(shared::Character::Hand);
        roster.ChangeHandWeapon("HandFire");
        clock.Advance(engine::TimeSpan::FromSeconds(3.0));
    }

    // Goes to the path the given roster uses, where the next roster built will look for its save.
    void WriteSave(const CharacterCollection& roster, const json& saved) const {
        engine::Files::WriteAtomically(roster.SaveFilePath(), saved.dump());
    }

    // Lists animals in roster order, whatever the order of hiring. The tank forces are not among
    // them and need a check of their own.
    [[nodiscard]] static std::vector<shared::Character> Hired(const CharacterCollection& roster) {
        std::vector<shared::Character> hired;
        for (const CharController* animal : roster.Animals()) {
            if (animal->IsPurchased()) {
                hired.push_back(animal->GetCharacter());
            }
        }
        return hired;
    }
};

TEST_F(CharacterCollectionSaveTest, ASecondRosterReadsBackTheWholeRoster) {
    CharacterCollection& first = *BuildRoster();
    Play(first);
    // Writes the file for the second roster and clears the dirty flag.
    first.TryDump();
    ASSERT_FALSE(first.IsDirty());
    // Drops what the first roster reported, so the HUD lines checked below come from loading
    // alone.
    hud.Clear();

    rig::Roster& second = BuildRoster();

    // The rig's tankist is a plain fighter, which levels up at each tank recomputation; the real one
    // only recomputes its damage.
    json reread = second->Serialize();
    json written = first.Serialize();
    // The tankist is compared here and then taken out of both documents, so the full comparison
    // can demand equality for the rest.
    EXPECT_EQ(reread["tankist"]["level"], written["tankist"]["level"].get<int>() + 1);
    reread.erase("tankist");
    written.erase("tankist");
    // Compared as indented text, so a failure prints the differing lines readably.
    EXPECT_EQ(reread.dump(2), written.dump(2));
    EXPECT_EQ(Hired(*second), (std::vector<shared::Character>{shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard,
                                                      shared::Character::Mole}));
    EXPECT_TRUE(second->IsCharacterPurchased(shared::Character::Tankist));
    EXPECT_EQ(second->Find(shared::Character::Mole)->Model().Equipment(), "MoleHelmet");
    EXPECT_EQ(second->Find(shared::Character::Kitty)->Model().GasolineMultiProfitMultiplier(), InfInt(4));
    EXPECT_EQ(second->Find(shared::Character::Panda)->Model().Cooldown(),
              first.Find(shared::Character::Panda)->Model().Cooldown());
    EXPECT_EQ(second->Hand().WeaponID(), "HandFire");
    EXPECT_EQ(second->Hand().Model().Level(), 3);
    EXPECT_EQ(second->GetDPS(shared::Character::All), first.GetDPS(shared::Character::All));
    EXPECT_TRUE(second.animals[0].body->ActiveSelf());
    // Index 3 lies between the hired Lizard and Mole, so an unhired entry in the middle must not
    // stop the load or shift the later ones.
    EXPECT_FALSE(second.animals[1 + 2].body->ActiveSelf()) << "the Racoon was never hired";
    EXPECT_FALSE(second->IsDirty()) << "loading changes nothing worth writing";

    // Every hired fighter is told to the HUD in roster order, then the Hand's line is shown.
    std::vector<shared::Character> told;
    for (const rig::HudRecorder::Info& info : hud.deserialized) {
        told.push_back(info.character);
    }
    EXPECT_EQ(told, (std::vector<shared::Character>{shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard,
                                            shared::Character::Mole, shared::Character::Tankist}));
    EXPECT_EQ(hud.lastHandWeapon, "HandFire");
}

TEST_F(CharacterCollectionSaveTest, TheFileHoldsOneEntryPerFighterAndOnlyHiredOnesInFull) {
    CharacterCollection& roster = *BuildRoster();
    // The Kitty is second in the roster, so her entry has the key 1 and the Panda's entry 0 stays
    // unhired.
    Hire(roster, shared::Character::Kitty);
    roster.TryDump();

    const json saved = json::parse(*engine::Files::ReadAll(roster.SaveFilePath()));

    std::vector<std::string> keys;
    // The JSON object iterates in key order, so the list below shows which entries exist and not
    // the order in which they were written.
    for (const auto& [key, entry] : saved.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "hand", "tank", "tankist"}));
    // The whole entry is compared: an unhired fighter has this one field and no others.
    EXPECT_EQ(saved["0"], (json{{"isPurchased", false}}));
    EXPECT_EQ(saved["1"]["character"], "Kitty");
    // The weapon is saved as its index in the fighter's row, not by name.
    EXPECT_EQ(saved["1"]["weapon"], 0);
    EXPECT_EQ(saved["hand"]["character"], "Hand");
    EXPECT_EQ(saved["tank"], (json{{"isPurchased", false}}));
}

TEST_F(CharacterCollectionSaveTest, WithoutTankForcesTheirEntriesAreWrittenUnhiredAndNotRead) {
    CharacterCollection& full = *BuildRoster();
    Hire(full, shared::Character::Panda);
    Hire(full, shared::Character::Tankist);
    full.TryDump();

    // Reads the file of the full roster, in which the tankist is hired, but has no fighter to give
    // that entry to.
    CharacterCollection& early = *BuildRoster({.withTankForces = false});

    EXPECT_TRUE(early.IsCharacterPurchased(shared::Character::Panda));
    EXPECT_FALSE(early.IsCharacterPurchased(shared::Character::Tankist));
    // The entries are still written, so the file has the same keys with or without the tank
    // forces.
    EXPECT_EQ(early.Serialize()["tankist"], (json{{"isPurchased", false}}));
    EXPECT_EQ(early.Serialize()["tank"], (json{{"isPurchased", false}}));
}

TEST_F(CharacterCollectionSaveTest, AFaultyOrMissingEntryStopsTheLoadThere) {
    // Each case damages one entry of a good save, and the expected animals are those before it. A
    // fault at key 2, the Lizard, leaves Panda and Kitty.
    struct Case {
        const char* name;
        const char* key;
        json entry;  ///< null: the entry is left out
        const char* logged;
        std::vector<shared::Character> hired;
    };
    const Case cases[] = {
        {"weapon out of range",
         "2",
         json{{"weapon", 5}},
         "Try to get WRONG weapon balance data",
         {shared::Character::Panda, shared::Character::Kitty}},
        {"missing entry",
         "3",
         json(),
         "no entry \"3\"",
         {shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard}},
        {"entry that is no object", "1", json(7), "is a JSON number", {shared::Character::Panda}},
    };
    CharacterCollection& writer = *BuildRoster();
    // Five animals are hired while the cases expect three at most, so a load that skipped the
    // fault and went on would be noticed.
    for (const shared::Character character :
         {shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard, shared::Character::Racoon, shared::Character::Pig}) {
        Hire(writer, character);
    }
    // Hired in the save as well, so that finding the tankist unhired shows that the load never got
    // to the tank forces.
    Hire(writer, shared::Character::Tankist);
    writer.UpgradeCharacter(shared::Character::Hand);
    const json good = writer.Serialize();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so the faults do not add up.
        json saved = good;
        if (c.entry.is_null()) {
            saved.erase(c.key);
        } else if (c.entry.is_object()) {
            // Merges into the existing entry, so only the weapon index turns wrong and the other
            // fields stay valid.
            saved[c.key].update(c.entry);
        } else {
            // Anything that is not an object replaces the whole entry.
            saved[c.key] = c.entry;
        }
        WriteSave(writer, saved);
        // Opened before the reader is built, because the messages come from the load during the
        // build.
        tests::LogCapture log;

        CharacterCollection& reader = *BuildRoster();

        EXPECT_EQ(Hired(reader), c.hired) << "the animals after the fault stay unhired";
        EXPECT_FALSE(reader.IsCharacterPurchased(shared::Character::Tankist));
        // One level-up before the save makes level 2; a Hand that was not loaded would be at 1.
        EXPECT_EQ(reader.Hand().Model().Level(), 2) << "the Hand comes first and was loaded";
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("characters.json"), std::string::npos) << "the save system names the file";
    }
}

TEST_F(CharacterCollectionSaveTest, AFileThatIsNoRosterSaveLeavesTheStartingRoster) {
    // A text cut off in the middle, an array in place of an object, and a valid object whose Hand
    // entry names another fighter. In the last one the Hand fails first, so the hired animal 0 is
    // not read.
    const char* files[] = {
        "{\"hand\": {\"isPurchased\": tru", "[1, 2, 3]",
        R"({"hand": {"isPurchased": true, "character": "Panda"}, "0": {"isPurchased": true}})"};
    // Not started, as it only lends its save path.
    CharacterCollection& writer = *BuildRoster({.start = false});
    for (const char* text : files) {
        SCOPED_TRACE(text);
        engine::Files::WriteAtomically(writer.SaveFilePath(), text);
        tests::LogCapture log;

        CharacterCollection& reader = *BuildRoster();

        EXPECT_TRUE(Hired(reader).empty());
        EXPECT_EQ(reader.Hand().WeaponID(), "HandBase");
        EXPECT_EQ(reader.Hand().Damage(), InfInt(HandDamage));
        EXPECT_NE(log.Text().find("characters.json"), std::string::npos) << log.Text();
        // The game goes on with it.
        Hire(reader, shared::Character::Panda);
        EXPECT_TRUE(reader.IsCharacterPurchased(shared::Character::Panda));
    }
}

TEST_F(CharacterCollectionSaveTest, AFirstStartWithoutASaveLogsItsStartAndShowsTheHand) {
    tests::LogCapture log;

    CharacterCollection& roster = *BuildRoster();

    EXPECT_NE(log.Text().find("CharacterCollection ManualStart"), std::string::npos);
    // A missing file is the normal case at the first start and must not be logged as an error.
    EXPECT_EQ(log.Text().find("error"), std::string::npos) << log.Text();
    // With no animal hired, the Hand is the only fighter the HUD hears of.
    EXPECT_EQ(hud.StepLines(), std::vector<shared::Character>{shared::Character::Hand});
    EXPECT_EQ(hud.lastHandDamage, HandDamage);
    EXPECT_TRUE(Hired(roster).empty());
}

}  // namespace
}  // namespace gravetap::combat
