// One collection item: parts raise the grade on the last one, Diamond is the end, and a saved entry
// is taken whole or mended, never half applied.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/progression/PuzzleItem.h"
#include "game/shared/Signals.h"
#include "tests/progression/PuzzleRig.h"

namespace gravetap::progression {
namespace {

using nlohmann::json;
using shared::PuzzleLevel;

// Follows one collection item through its grades and through saving and loading, using a small
// test table and real signals. An item collects the parts of the grade above its own, each number
// being either opened or unopened, and the last one raises it and starts the lists afresh. The
// fixture counts the upgrade signal, which lets the tests tell a grade change from a load that
// must stay silent. Saved entries go in as JSON, and Deserialize returns a note on what it mended,
// empty when nothing was.
class PuzzleItemTest : public ::testing::Test {
protected:
    PuzzleItemTest() {
        _upgraded = signals->Get<shared::PuzzleUpgradedSignal>().Connect<&PuzzleItemTest::OnUpgraded>(*this);
    }
    void OnUpgraded() { ++upgrades; }

    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::PuzzleConfigAsset table = tests::TestPuzzleTable();
    // Built from the table and the signals, so it has to be declared after both.
    PuzzleItem::Factory factory{table, *signals};
    int upgrades = 0;

private:
    // Declared after `signals`, so it is destroyed before them.
    engine::Connection _upgraded;
};

TEST_F(PuzzleItemTest, FourthDistinctPartRaisesBlockedToSimpleWithTheNextGradesPartsUnopened) {
    const auto item = factory.Create("PandaShockgun", PuzzleLevel::Blocked, PuzzleType::Weapon);
    // A Blocked item already collects for Simple, whose four parts are numbered 0 to 3.
    ASSERT_EQ(item->NextLevelData()->level, PuzzleLevel::Simple);
    EXPECT_EQ(item->UnopenedParts(), (std::vector{0, 1, 2, 3}));

    EXPECT_TRUE(item->AddPart(2));
    EXPECT_TRUE(item->AddPart(0));
    EXPECT_FALSE(item->AddPart(2)) << "a part it has";
    EXPECT_FALSE(item->AddPart(4)) << "a part no grade of it has";
    EXPECT_TRUE(item->AddPart(1));
    EXPECT_EQ(item->Level(), PuzzleLevel::Blocked);
    // Opened parts keep the order in which they were added, and the two refused calls have left no
    // trace.
    EXPECT_EQ(item->OpenedParts(), (std::vector{2, 0, 1}));
    EXPECT_EQ(upgrades, 0);

    // The upgrade happens inside AddPart: the call that completes the set raises the grade, clears
    // the opened list, fills the unopened one with Bronze's parts and sends one signal.
    EXPECT_TRUE(item->AddPart(3));
    EXPECT_EQ(item->Level(), PuzzleLevel::Simple);
    EXPECT_EQ(item->NextLevelData()->level, PuzzleLevel::Bronze);
    EXPECT_EQ(item->UnopenedParts(), (std::vector{0, 1, 2, 3}));
    EXPECT_TRUE(item->OpenedParts().empty());
    EXPECT_EQ(upgrades, 1);
}

TEST_F(PuzzleItemTest, DiamondHasNoNextGradeNoPartsAndTakesNoPart) {
    const auto item = factory.Create("PandaVest", PuzzleLevel::Gold, PuzzleType::Equip);
    // The step from Gold to Diamond takes 16 parts, 0 to 15. The ASSERT stops at a refused part,
    // since the checks after the loop need the full set.
    for (int part = 0; part < 16; ++part) {
        ASSERT_TRUE(item->AddPart(part));
    }
    EXPECT_EQ(item->Level(), PuzzleLevel::Diamond);
    EXPECT_EQ(item->CurrentLevelData().damageMultiplier, 10);
    EXPECT_FALSE(item->NextLevelData());
    EXPECT_TRUE(item->UnopenedParts().empty());
    EXPECT_TRUE(item->OpenedParts().empty());
    EXPECT_FALSE(item->AddPart(0));
    // At the top grade this must change nothing and send nothing, so the count stays at the 1 from
    // the last part.
    item->Upgrade();
    EXPECT_EQ(item->Level(), PuzzleLevel::Diamond) << "never past Diamond";
    EXPECT_EQ(upgrades, 1);

    // SetLevel may also go down. It refills the parts for the grade above the new one and sends
    // the signal like a normal upgrade, which makes the count 2.
    item->SetLevel(PuzzleLevel::Bronze);
    EXPECT_EQ(item->Level(), PuzzleLevel::Bronze);
    EXPECT_EQ(item->UnopenedParts().size(), 9U) << "Silver's parts";
    EXPECT_EQ(upgrades, 2);
}

TEST_F(PuzzleItemTest, SaveFormRoundTrips) {
    const auto item = factory.Create("KittyAcidUzi", PuzzleLevel::Silver, PuzzleType::Weapon);
    item->AddPart(7);
    item->AddPart(2);
    const json saved = item->Serialize();
    // Grade and type are saved by name. The opened parts keep their order of arrival, 7 before 2,
    // and the remaining seven of Gold's nine stay unopened.
    EXPECT_EQ(saved, (json{{"id", "KittyAcidUzi"},
                           {"type", "Weapon"},
                           {"currentLevel", "Silver"},
                           {"opened", {7, 2}},
                           {"unopened", {0, 1, 3, 4, 5, 6, 8}}}));

    // Starts as Blocked on purpose, so that the Silver grade compared below can only have come
    // from the saved entry.
    const auto loaded = factory.Create("KittyAcidUzi", PuzzleLevel::Blocked, PuzzleType::Weapon);
    EXPECT_EQ(loaded->Deserialize(saved), "");
    EXPECT_EQ(loaded->Serialize(), saved);
    EXPECT_EQ(upgrades, 0) << "loading is no grade change";
}

struct EntryCase {
    const char* name;
    json entry;
    PuzzleLevel level;
    std::vector<int> opened;
    std::vector<int> unopened;
    const char* mended;  ///< part of the mending note; "" for none
};

// The fixture already derives from testing::Test, so the parameter is mixed in through
// WithParamInterface. Tests without a parameter go on using the plain fixture.
class PuzzleItemMendsEntry : public PuzzleItemTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PuzzleItemMendsEntry, KeepingEveryPartNumberInExactlyOneList) {
    // Created as Blocked, a grade none of the entries expects, so a grade that was not taken from
    // the entry shows up at once.
    const auto item = factory.Create("PandaHelmet", PuzzleLevel::Blocked, PuzzleType::Equip);
    const std::string mended = item->Deserialize(GetParam().entry);
    EXPECT_EQ(item->Level(), GetParam().level);
    EXPECT_EQ(item->OpenedParts(), GetParam().opened);
    EXPECT_EQ(item->UnopenedParts(), GetParam().unopened);
    EXPECT_EQ(item->Type(), PuzzleType::Equip) << "the roster decides the type";
    // A search for "" succeeds in any text, so a case without a note needs an exact comparison.
    // Otherwise an unexpected note would pass.
    if (std::string(GetParam().mended).empty()) {
        EXPECT_EQ(mended, "");
    } else {
        EXPECT_NE(mended.find(GetParam().mended), std::string::npos) << mended;
    }
}

// A braced list of numbers becomes a JSON array here. An empty one has to be written
// json::array(), because plain braces would give null.
json Entry(const char* level, json opened, json unopened, const char* type = "Equip") {
    return json{{"id", "PandaHelmet"},
                {"type", type},
                {"currentLevel", level},
                {"opened", opened},
                {"unopened", unopened}};
}

// Simple collects parts 0 to 3, so 4 and -1 are dropped and counted as 2. A part in both lists
// stays opened: {1, 2} against {0, 1, 2, 3} leaves {0, 3} and again counts 2. Missing numbers join
// the unopened list: Silver needs nine, so 4 and 0 alone leave 7 missing. Diamond collects
// nothing, so both its numbers are dropped. A full opened list raises the item, from Simple to
// Bronze, with fresh parts.
INSTANTIATE_TEST_SUITE_P(
    Entries, PuzzleItemMendsEntry,
    ::testing::Values(
        EntryCase{"Sound", Entry("Simple", {1}, {3, 0, 2}), PuzzleLevel::Simple, {1}, {3, 0, 2}, ""},
        EntryCase{"PartOutOfRange",
                  Entry("Simple", {1, 4, -1}, {0, 2, 3}),
                  PuzzleLevel::Simple,
                  {1},
                  {0, 2, 3},
                  "2 part numbers"},
        EntryCase{"PartNotANumber",
                  Entry("Simple", {1, "2", 0.5}, {0, 2, 3}),
                  PuzzleLevel::Simple,
                  {1},
                  {0, 2, 3},
                  "2 part numbers"},
        EntryCase{"PartInBothLists",
                  Entry("Simple", {1, 2}, {0, 1, 2, 3}),
                  PuzzleLevel::Simple,
                  {1, 2},
                  {0, 3},
                  "2 part numbers"},
        EntryCase{"PartTwice",
                  Entry("Simple", {1, 1}, {0, 2, 3}),
                  PuzzleLevel::Simple,
                  {1},
                  {0, 2, 3},
                  "1 part numbers"},
        EntryCase{"PartsMissing",
                  Entry("Silver", {4}, {0}),
                  PuzzleLevel::Silver,
                  {4},
                  {0, 1, 2, 3, 5, 6, 7, 8},
                  "7 missing"},
        EntryCase{"NoLists",
                  json{{"id", "PandaHelmet"}, {"type", "Equip"}, {"currentLevel", "Bronze"}},
                  PuzzleLevel::Bronze,
                  {},
                  {0, 1, 2, 3, 4, 5, 6, 7, 8},
                  "9 missing"},
        EntryCase{
            "PartsAtDiamond", Entry("Diamond", {1}, {2}), PuzzleLevel::Diamond, {}, {}, "2 part numbers"},
        EntryCase{"EveryPartOpened",
                  Entry("Simple", {0, 1, 2, 3}, json::array()),
                  PuzzleLevel::Bronze,
                  {},
                  {0, 1, 2, 3, 4, 5, 6, 7, 8},
                  "raised to Bronze"},
        EntryCase{"UnknownType",
                  Entry("Simple", {1}, {0, 2, 3}, "Hat"),
                  PuzzleLevel::Simple,
                  {1},
                  {0, 2, 3},
                  "type \"Hat\" is Equip"}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

// These entries are beyond mending: an unknown grade, a grade in the wrong case, no grade at all,
// an object for the opened list and a number for the unopened one. Each must throw instead of
// returning a note.
TEST_F(PuzzleItemTest, UnusableEntryChangesNothing) {
    for (const json& entry : {Entry("Platinum", {1}, {0, 2, 3}), Entry("simple", {1}, {0, 2, 3}),
                              json{{"id", "PandaHelmet"}, {"type", "Equip"}},
                              Entry("Simple", json{{"a", 1}}, {0, 2, 3}), Entry("Simple", {1}, 3)}) {
        const auto item = factory.Create("PandaHelmet", PuzzleLevel::Simple, PuzzleType::Equip);
        // One opened part makes the state differ from that of a new item, so an entry that is half
        // applied, or that resets the item before throwing, shows in the comparison.
        item->AddPart(2);
        const json before = item->Serialize();
        EXPECT_THROW((void)item->Deserialize(entry), std::runtime_error) << entry.dump();
        EXPECT_EQ(item->Serialize(), before) << entry.dump();
    }
}

}  // namespace
}  // namespace gravetap::progression
