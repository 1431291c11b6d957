// The puzzle collection: the new game, the opening order and draws of the boxes, duplicates paying
// gasoline, Diamond items leaving the draws, late-game releases, the wave events, and the save with
// its damaged, outdated and hostile forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/progression/PuzzleManager.h"
#include "tests/progression/PuzzleRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::progression {
namespace {

using nlohmann::json;
using shared::Character;
using shared::PuzzleLevel;
using shared::UpgradeType;

// Sums the item ids of the roster rows, so an expected total follows the configuration instead of
// a fixed number. The damaged-save tests compare it with GetAllPuzzleCount to show that no item is
// lost or added.
int RosterItemCount(const config::CharacterConfigAsset& characters) {
    int count = 0;
    for (const config::CharacterData& row : characters.GetAllCharactersConfigData()) {
        count += static_cast<int>(row.puzzleIds.size());
    }
    return count;
}

// Reduces a list of items to its ids, so that comparisons ignore the list order and a failure
// prints names instead of pointers. An item held twice in a list would collapse into one id here,
// so checks on amounts use the list's own size.
std::set<std::string> Ids(const std::vector<PuzzleItem*>& items) {
    std::set<std::string> ids;
    for (const PuzzleItem* item : items) {
        ids.insert(item->Id());
    }
    return ids;
}

// Stands in for the reveal on screen: it keeps a copy of every opened box it is given, so a test
// can compare what was shown with what OpenBox returned.
class RevealDouble final : public IBoxReveal {
public:
    std::vector<OpenedBox> shown;
    void PlayReveal(const OpenedBox& opened) override { shown.push_back(opened); }
};

class PuzzleManagerTest : public ::testing::Test {
protected:
    // Connected before a test body calls rig.Start(), so a box count signal raised while the game
    // starts would be counted as well. The tests that expect exact numbers right after the start
    // thus also show that the start raises none.
    PuzzleManagerTest() {
        _boxCount =
            rig.signals->Get<shared::BoxCountChangedSingal>().Connect<&PuzzleManagerTest::OnBoxCount>(*this);
    }
    void OnBoxCount() { ++boxCountChanges; }

    /// Opens every box; gives what came out, in order.
    std::vector<OpenedBox> OpenAll(PuzzleManager& manager) {
        std::vector<OpenedBox> opened;
        // Ends because each opening takes one box off the total. A count above zero is also what
        // allows the optional from OpenBox to be dereferenced without a check.
        while (manager.GetBoxCount() > 0) {
            opened.push_back(*manager.OpenBox());
        }
        return opened;
    }

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // connection goes first, while the rig with its signals is still there.
    tests::PuzzleRig rig;
    // Counts signals, not boxes: one AddBox call with an amount of 3 raises it by 1.
    int boxCountChanges = 0;

private:
    engine::Connection _boxCount;
};

// ---- the new game -----------------------------------------------------------------------------

TEST_F(PuzzleManagerTest, NewGameHasOneSuperBoxBasicWeaponsAtSimpleAndEverythingElseBlocked) {
    PuzzleManager& manager = rig.Start();
    EXPECT_EQ(manager.GetBoxCount(), 1);
    EXPECT_EQ(manager.GetBoxCount(UpgradeType::GiftboxSuper), 1);

    int items = 0;
    for (const config::CharacterData& row : rig.characters.GetAllCharactersConfigData()) {
        // A row's puzzleIds run parallel to its weapons: an index below the weapon count is that
        // weapon's item, and the indexes after it are equipment. The Panda has 4 weapons and 3
        // pieces of equipment, so 0 to 3 are weapons and 4 to 6 equipment.
        const auto& weapons = row.weaponsConfig.GetData();
        for (std::size_t i = 0; i < row.puzzleIds.size(); ++i) {
            const PuzzleItem* item = manager.GetPuzzle(row.puzzleIds[i]);
            // An assertion that stops the test, since the next checks dereference the item.
            ASSERT_NE(item, nullptr) << row.puzzleIds[i];
            // The bound is tested first because equipment has no entry in weapons; reading
            // weapons[i] for it would run past the end.
            const bool basic = i < weapons.size() && weapons[i].HasTag(shared::WeaponTag::Basic);
            EXPECT_EQ(item->Level(), basic ? PuzzleLevel::Simple : PuzzleLevel::Blocked) << item->Id();
            EXPECT_EQ(item->Type(), i < weapons.size() ? PuzzleType::Weapon : PuzzleType::Equip)
                << item->Id();
            ++items;
        }
    }
    EXPECT_EQ(manager.GetAllPuzzleCount(), items);
    EXPECT_EQ(manager.GetPuzzleCountByType(PuzzleLevel::Simple), 9) << "one Basic weapon per defender";

    EXPECT_EQ(Ids(manager.UniquePuzzles()), (std::set<std::string>{"KittyFrost", "RacoonGoldenGun"}));
    EXPECT_EQ(Ids(manager.SuperPuzzles()),
              (std::set<std::string>{"PandaMinigun", "HedgehogAcidGrenade", "SquirrelSkyLaser",
                                     "MoleAcidRocket", "PandaGoldenBelt", "KittyDiamondBell",
                                     "LizardDragonScale", "RacoonSheriffStar", "PigGoldenTusks",
                                     "HedgehogNukeBadge", "SquirrelSatellite", "MoleGoldenClaws"}));
    EXPECT_TRUE(manager.DiamondPuzzles().empty());
    // This sum holds for a new game. It does not hold at all times: a unique item unlocked during
    // play is in OtherPuzzles but joins the weapon list only after the next load.
    EXPECT_EQ(manager.OtherPuzzles().size(),
              manager.WeaponOtherPuzzles().size() + manager.EquipOtherPuzzles().size());
    // With the Diamond list empty, the three remaining lists must share out the items; one missing
    // from them or held in two would put the sum off.
    EXPECT_EQ(manager.OtherPuzzles().size() + manager.SuperPuzzles().size() + manager.UniquePuzzles().size(),
              static_cast<std::size_t>(items));

    const auto& panda = manager.GetWeaponPuzzles(Character::Panda);
    ASSERT_EQ(panda.size(), 4U);
    EXPECT_EQ(panda.front()->Id(), "PandaMachinegun");
    EXPECT_EQ(manager.GetEquipPuzzles(Character::Panda).size(), 3U);
    // Hand and Tank are characters without items in these lists; asking for them gives an empty
    // list, not an error.
    EXPECT_TRUE(manager.GetEquipPuzzles(Character::Hand).empty());
    EXPECT_TRUE(manager.GetWeaponPuzzles(Character::Tank).empty());
}

TEST_F(PuzzleManagerTest, PlaceholderAndGradesForTheDamageFormula) {
    PuzzleManager& manager = rig.Start();
    const PuzzleItem* empty = manager.GetPuzzle("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Level(), PuzzleLevel::Blocked);
    EXPECT_EQ(empty->NextLevelData()->level, PuzzleLevel::Simple);
    EXPECT_EQ(empty->Type(), PuzzleType::Equip);
    EXPECT_EQ(manager.GetPuzzle("NoSuchItem"), nullptr);
    // An unknown id gives an empty optional, while a known item that is still Blocked gives a
    // grade whose level is Blocked. Callers can tell the two apart.
    EXPECT_FALSE(manager.GetPuzzleGrade("NoSuchItem"));

    // The rest of the test reads through the interface, while the change is made on the item
    // itself. The grade must therefore be looked up at the time of the call, not kept from the
    // start.
    const combat::IPuzzleGrades& grades = manager;
    manager.GetPuzzle("PandaMachinegun")->SetLevel(PuzzleLevel::Gold);
    const auto grade = grades.GetPuzzleGrade("PandaMachinegun");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->level, PuzzleLevel::Gold);
    EXPECT_EQ(grade->damageMultiplier, 5);
    EXPECT_EQ(grades.GetPuzzleGrade("PandaHelmet")->level, PuzzleLevel::Blocked);
}

TEST_F(PuzzleManagerTest, AllContentUnlockedStartsEveryItemAtSimple) {
    // Must be set before Start, because the starting grades are chosen while the collection is
    // built.
    rig.cheat.unlocked = true;
    PuzzleManager& manager = rig.Start();
    EXPECT_EQ(manager.GetPuzzleCountByType(PuzzleLevel::Simple), manager.GetAllPuzzleCount());
    // Every weapon and equipment above Blocked: the late-game items are released at once.
    EXPECT_TRUE(Ids(manager.SuperPuzzles()).empty());
    EXPECT_EQ(Ids(manager.UniquePuzzles()).size(), 2U) << "unique items are never released by grades";
}

// ---- boxes ------------------------------------------------------------------------------------

TEST_F(PuzzleManagerTest, BoxesOpenSuperFirstThenWeaponEquipAndOrdinary) {
    PuzzleManager& manager = rig.Start();
    // Added in a mixed order, so that the expected order can come only from the kinds. With the
    // new game's super box there are 2 super, 2 weapon, 1 equipment and 3 ordinary boxes, 8 in
    // all.
    manager.AddBox(UpgradeType::Giftbox, 3);
    manager.AddBox(UpgradeType::GiftboxSuper, 1);
    manager.AddBox(UpgradeType::GiftboxEquip, 1);
    manager.AddBox(UpgradeType::GiftboxWeapon, 2);
    // One signal for each AddBox call, whatever the amount: four calls brought in seven boxes.
    EXPECT_EQ(boxCountChanges, 4);
    EXPECT_EQ(manager.GetBoxCount(), 8);

    std::vector<UpgradeType> kinds;
    for (const OpenedBox& opened : OpenAll(manager)) {
        kinds.push_back(opened.kind);
    }
    EXPECT_EQ(kinds,
              (std::vector{UpgradeType::GiftboxSuper, UpgradeType::GiftboxSuper, UpgradeType::GiftboxWeapon,
                           UpgradeType::GiftboxWeapon, UpgradeType::GiftboxEquip, UpgradeType::Giftbox,
                           UpgradeType::Giftbox, UpgradeType::Giftbox}));
    // The 4 signals of the additions plus one for each of the 8 openings.
    EXPECT_EQ(boxCountChanges, 12);
    EXPECT_FALSE(manager.OpenBox()) << "no box left";
    EXPECT_EQ(manager.GetBoxCount(), 0);
}

TEST_F(PuzzleManagerTest, ABoxOfAChosenKindOpensOnlyWhenThereIsOne) {
    PuzzleManager& manager = rig.Start();  // one super box
    manager.AddBox(UpgradeType::Giftbox, 1);

    // Naming a kind passes over the usual order, in which the super box would have come first.
    const auto opened = manager.OpenBox(UpgradeType::Giftbox);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->kind, UpgradeType::Giftbox);
    EXPECT_EQ(manager.GetBoxCount(UpgradeType::Giftbox), 0);
    EXPECT_EQ(manager.GetBoxCount(UpgradeType::GiftboxSuper), 1) << "the super box waits";

    // Keeps the number reached so far, so that the check below sees only what the refused opening
    // does.
    const int changes = boxCountChanges;
    EXPECT_FALSE(manager.OpenBox(UpgradeType::GiftboxWeapon));
    EXPECT_EQ(manager.GetBoxCount(), 1);
    EXPECT_EQ(boxCountChanges, changes) << "nothing opened, nothing changed";
}

TEST_F(PuzzleManagerTest, AddBoxRefusesOtherKindsAndNegativeAmountsAndStopsAtTheLargestCount) {
    PuzzleManager& manager = rig.Start();
    // Captures errors only. Each of the two refused calls must write one line, leave the count at
    // the new game's single box and raise no signal.
    tests::LogCapture log(spdlog::level::err);
    manager.AddBox(UpgradeType::MultiProfit, 3);
    manager.AddBox(UpgradeType::Giftbox, -2);
    EXPECT_EQ(manager.GetBoxCount(), 1);
    EXPECT_EQ(log.LineCount(), 2);
    EXPECT_EQ(boxCountChanges, 0);

    // Fills the count to the top, so that 5 more would overflow an int; the count stays at INT_MAX
    // instead. The total needs its own limit, since two full kinds and one super box add up to far
    // more than an int holds.
    manager.AddBox(UpgradeType::Giftbox, INT_MAX);
    manager.AddBox(UpgradeType::Giftbox, 5);
    manager.AddBox(UpgradeType::GiftboxWeapon, INT_MAX);
    EXPECT_EQ(manager.GetBoxCount(UpgradeType::Giftbox), INT_MAX);
    EXPECT_EQ(manager.GetBoxCount(), INT_MAX) << "the sum stops too";
}

TEST_F(PuzzleManagerTest, SuperBoxNeverDuplicatesOrdinaryBoxDoesAndPaysGasoline) {
    PuzzleManager& manager = rig.Start();
    RevealDouble reveal;
    // Set before the first opening, so that the reveal sees all 200 super boxes: the 199 added
    // below and the one from the new game.
    manager.SetReveal(&reveal);
    manager.AddBox(UpgradeType::GiftboxSuper, 199);
    for (const OpenedBox& opened : OpenAll(manager)) {
        ASSERT_TRUE(opened.part);
        EXPECT_FALSE(opened.isDuplicate) << opened.part->id << " " << opened.part->part;
        EXPECT_EQ(opened.gasoline, 0);
    }
    EXPECT_EQ(rig.profile->Gasoline(), 0);
    EXPECT_EQ(reveal.shown.size(), 200U);

    int duplicates = 0;
    for (int box = 0; box < 100; ++box) {
        manager.AddBox(UpgradeType::Giftbox, 1);
        // Taken after the box is added and before it is opened. The super boxes are used up by
        // now, so this is the one box left, and setting its count to 0 gives the save expected if
        // the opening touched nothing else.
        json before = manager.Serialize();
        before["giftbox"] = 0;  // the box opened
        // Read just before the opening, so the difference afterwards is the pay of this one box.
        const int gasoline = rig.profile->Gasoline();
        const OpenedBox opened = *manager.OpenBox();
        ASSERT_TRUE(opened.part);
        // The reveal must have been given this same opening by the time OpenBox returns.
        EXPECT_EQ(reveal.shown.back().part->id, opened.part->id);
        if (opened.isDuplicate) {
            ++duplicates;
            EXPECT_EQ(opened.gasoline, tests::PuzzleRig::GasForDuplicate);
            EXPECT_EQ(rig.profile->Gasoline(), gasoline + tests::PuzzleRig::GasForDuplicate);
            EXPECT_TRUE(manager.Serialize() == before) << "a duplicate changes no item";
            // This is what makes a part a duplicate here: the item already had it opened, so it
            // pays gasoline instead of being added.
            EXPECT_TRUE(manager.GetPuzzle(opened.part->id)->HasOpenedPart(opened.part->part));
        } else {
            EXPECT_EQ(rig.profile->Gasoline(), gasoline);
        }
    }
    // The two bounds make sure that both branches above ran at least once; otherwise one of them
    // would pass without having checked anything.
    EXPECT_GT(duplicates, 0);
    EXPECT_LT(duplicates, 100);
}

TEST_F(PuzzleManagerTest, BoxesDrawOnlyOrdinaryWeaponsBelowDiamond) {
    PuzzleManager& manager = rig.Start();
    // The weapons that may be drawn, noted before the draws. Super, unique and equipment items are
    // not among them, so drawing one for any of the three kinds fails the test.
    const std::set<std::string> drawable = Ids(manager.WeaponOtherPuzzles());
    for (const UpgradeType kind :
         {UpgradeType::Giftbox, UpgradeType::GiftboxSuper, UpgradeType::GiftboxWeapon}) {
        for (int draw = 0; draw < 50; ++draw) {
            // Draws a part without using up a box: the new game holds one box, yet all 150 draws
            // must give a part.
            const auto part = manager.GetPuzzlePart(kind);
            ASSERT_TRUE(part);
            EXPECT_TRUE(drawable.contains(part->id)) << engine::EnumName(kind) << " " << part->id;
        }
    }
    EXPECT_FALSE(manager.GetPuzzlePart(UpgradeType::SpeedUp)) << "no gift box";
}

TEST_F(PuzzleManagerTest, EquipmentBoxDrawsEquipmentStillToCollectThenFallsBackToAnOrdinaryDraw) {
    PuzzleManager& manager = rig.Start();
    // Noted while no equipment has reached Diamond, so it holds the full choice that the draws
    // below may pick from.
    const std::set<std::string> equipment = Ids(manager.EquipOtherPuzzles());
    ASSERT_FALSE(equipment.empty());
    for (int draw = 0; draw < 30; ++draw) {
        const auto part = manager.GetPuzzlePart(UpgradeType::GiftboxEquip);
        ASSERT_TRUE(part);
        EXPECT_TRUE(equipment.contains(part->id)) << part->id;
    }

    // With every piece of equipment at Diamond there is none to collect: the box gives a weapon part.
    for (PuzzleItem* item : manager.GetAllPuzzles()) {
        // The loop goes over the whole collection and not over EquipOtherPuzzles, because
        // late-game equipment starts in the super list. Raising a defender's ordinary equipment
        // releases it, and if it stayed below Diamond it would fill the equipment list again.
        if (item->Type() == PuzzleType::Equip) {
            item->SetLevel(PuzzleLevel::Diamond);
        }
    }
    ASSERT_TRUE(manager.EquipOtherPuzzles().empty());
    manager.AddBox(UpgradeType::GiftboxEquip, 1);
    const OpenedBox opened = *manager.OpenBox();
    ASSERT_TRUE(opened.part);
    EXPECT_EQ(manager.GetPuzzle(opened.part->id)->Type(), PuzzleType::Weapon);
}

TEST_F(PuzzleManagerTest, DiamondItemsLeaveTheDrawsWhichThenUseTheDiamondListAsDuplicates) {
    PuzzleManager& manager = rig.Start();
    // A copy, which the later steps need: items leave the manager's own list as they reach
    // Diamond, while this one keeps the full starting set for the loop below.
    const std::vector<PuzzleItem*> weapons = manager.WeaponOtherPuzzles();
    PuzzleItem& first = *weapons.front();
    first.SetLevel(PuzzleLevel::Gold);
    // Gold asks for 16 parts, numbered 0 to 15. The grade changes when the last of them is added,
    // and the item moves to the Diamond list in the same step.
    for (int part = 0; part < 16; ++part) {
        first.AddPart(part);
    }
    EXPECT_EQ(first.Level(), PuzzleLevel::Diamond);
    EXPECT_EQ(Ids(manager.DiamondPuzzles()), (std::set{first.Id()}));
    EXPECT_FALSE(Ids(manager.WeaponOtherPuzzles()).contains(first.Id()));
    EXPECT_FALSE(Ids(manager.OtherPuzzles()).contains(first.Id()));

    for (PuzzleItem* item : weapons) {
        item->SetLevel(PuzzleLevel::Diamond);
    }
    // That released the late-game weapons, which are drawable until they too are at Diamond.
    EXPECT_TRUE(Ids(manager.WeaponOtherPuzzles()).contains("PandaMinigun"));
    // The list is asked for again on each pass, because raising its first item takes that item out
    // and may release others into it. The loop ends when nothing is left to release.
    while (!manager.WeaponOtherPuzzles().empty()) {
        manager.WeaponOtherPuzzles().front()->SetLevel(PuzzleLevel::Diamond);
    }
    // Noted only after the loop above, so that the released late-game weapons are included.
    const std::set<std::string> diamonds = Ids(manager.DiamondPuzzles());
    manager.AddBox(UpgradeType::Giftbox, 20);
    manager.AddBox(UpgradeType::GiftboxSuper, 20);
    for (const OpenedBox& opened : OpenAll(manager)) {
        ASSERT_TRUE(opened.part);
        EXPECT_TRUE(diamonds.contains(opened.part->id)) << opened.part->id;
        EXPECT_LT(opened.part->part, 16) << "below Diamond's part count";
        EXPECT_TRUE(opened.isDuplicate) << "no grade above Diamond";
        EXPECT_EQ(manager.GetPuzzle(opened.part->id)->Level(), PuzzleLevel::Diamond);
    }
    // 20 ordinary boxes, 20 super boxes and the new game's one make 41, and each paid as a
    // duplicate. This is the case in which even a super box gives one.
    EXPECT_EQ(rig.profile->Gasoline(), 41 * tests::PuzzleRig::GasForDuplicate);

    // Lowered by the cheats, an item comes back to the draws.
    first.SetLevel(PuzzleLevel::Silver);
    // The only weapon in the list, since the others stay at Diamond.
    EXPECT_EQ(Ids(manager.WeaponOtherPuzzles()), (std::set{first.Id()}));
    EXPECT_FALSE(Ids(manager.DiamondPuzzles()).contains(first.Id()));
}

TEST_F(PuzzleManagerTest, EmptyCollectionOpensBoxesForGasolineWithoutFailing) {
    for (config::CharacterData& row :
         const_cast<std::vector<config::CharacterData>&>(rig.characters.GetAllCharactersConfigData())) {
        // Must happen before Start, which builds the collection from these ids. The rows stay and
        // only their items go, so the defenders still exist without anything to collect.
        row.puzzleIds.clear();
    }
    rig.characters.Init();
    PuzzleManager& manager = rig.Start();
    EXPECT_EQ(manager.GetAllPuzzleCount(), 0);
    for (const UpgradeType kind : {UpgradeType::Giftbox, UpgradeType::GiftboxSuper,
                                   UpgradeType::GiftboxWeapon, UpgradeType::GiftboxEquip}) {
        EXPECT_FALSE(manager.GetPuzzlePart(kind)) << engine::EnumName(kind);
    }
    // The new game's super box. With nothing to draw it is still used up: it has no part, counts
    // as a duplicate and pays the same gasoline, so a player's box is not stuck.
    const OpenedBox opened = *manager.OpenBox();
    EXPECT_FALSE(opened.part);
    EXPECT_TRUE(opened.isDuplicate);
    EXPECT_EQ(rig.profile->Gasoline(), tests::PuzzleRig::GasForDuplicate);
    EXPECT_EQ(manager.GetBoxCount(), 0);
}

// One chance of the third box, with the number of ordinary boxes the night must then give.
struct NightCase {
    float thirdBoxProbability;
    int boxes;
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test, so
// the night cases keep the rig and the signal counter.
class PuzzleManagerNight : public PuzzleManagerTest, public ::testing::WithParamInterface<NightCase> {};

TEST_P(PuzzleManagerNight, GivesTheNightsBoxesAndMaybeAThird) {
    rig.gameConfig.puzzles.thirdBoxProbability = GetParam().thirdBoxProbability;
    PuzzleManager& manager = rig.Start();
    EXPECT_EQ(manager.AddNightBoxes(), GetParam().boxes);
    EXPECT_EQ(manager.GetBoxCount(UpgradeType::Giftbox), GetParam().boxes);
    // The night's boxes are added in one go: one signal, whether there are two or three.
    EXPECT_EQ(boxCountChanges, 1);
}

// A chance of 0 leaves the two fixed boxes, and 0.999 makes the third all but certain, which gives
// 3.
INSTANTIATE_TEST_SUITE_P(Night, PuzzleManagerNight,
                         ::testing::Values(NightCase{0.0F, 2}, NightCase{0.999F, 3}));

// ---- releases and events ----------------------------------------------------------------------

TEST_F(PuzzleManagerTest, LateGameItemsJoinTheDrawsOnceTheDefendersOtherItemsAreUnlocked) {
    PuzzleManager& manager = rig.Start();
    PuzzleItem& minigun = *manager.GetPuzzle("PandaMinigun");
    // The Panda's first weapon starts at Simple, so after this only the piercer holds the minigun
    // back.
    manager.GetPuzzle("PandaShockgun")->SetLevel(PuzzleLevel::Simple);
    EXPECT_TRUE(Ids(manager.SuperPuzzles()).contains("PandaMinigun")) << "the piercer is still Blocked";
    // Four parts take the piercer from Blocked to Simple. Parts are used here instead of SetLevel
    // to show that collecting releases items too.
    for (int part = 0; part < 4; ++part) {
        manager.GetPuzzle("PandaPiercer")->AddPart(part);
    }
    EXPECT_FALSE(Ids(manager.SuperPuzzles()).contains("PandaMinigun"));
    EXPECT_TRUE(Ids(manager.WeaponOtherPuzzles()).contains("PandaMinigun"));
    EXPECT_EQ(minigun.Level(), PuzzleLevel::Blocked) << "released, not unlocked";

    manager.GetPuzzle("PandaHelmet")->SetLevel(PuzzleLevel::Simple);
    // Weapons and equipment are released apart: the Panda's ordinary weapons are all unlocked by
    // now, yet the belt still waits for the vest.
    EXPECT_TRUE(Ids(manager.SuperPuzzles()).contains("PandaGoldenBelt"));
    // Any grade above Blocked counts as unlocked, not just Simple; Bronze does it here.
    manager.GetPuzzle("PandaVest")->SetLevel(PuzzleLevel::Bronze);
    EXPECT_TRUE(Ids(manager.EquipOtherPuzzles()).contains("PandaGoldenBelt"));
    EXPECT_FALSE(Ids(manager.WeaponOtherPuzzles()).contains("PandaGoldenBelt"));
    EXPECT_TRUE(Ids(manager.SuperPuzzles()).contains("KittyDiamondBell")) << "other defenders wait";
}

TEST_F(PuzzleManagerTest, WaveFifteenGrantsTenPartsRunningOnIntoTheNextGrades) {
    PuzzleManager& manager = rig.Start();
    const PuzzleItem& helmet = *manager.GetPuzzle("PandaHelmet");
    // One wave too early, to show that the grant belongs to wave 15 itself and not to waves in
    // general.
    rig.signals->Get<shared::WaveStartedSignal>().Fire(14, bignum::InfInt::Zero, shared::ZombieType::Basic);
    EXPECT_EQ(helmet.Level(), PuzzleLevel::Blocked);

    rig.signals->Get<shared::WaveStartedSignal>().Fire(15, bignum::InfInt::Zero, shared::ZombieType::Basic);
    // Blocked → Simple (4) → Bronze (4), then 2 of Silver's 9.
    EXPECT_EQ(helmet.Level(), PuzzleLevel::Bronze);
    EXPECT_EQ(helmet.OpenedParts().size(), 2U);
    // The 2 opened and 7 unopened parts make up the 9 that the step to Silver asks for.
    EXPECT_EQ(helmet.UnopenedParts().size(), 7U);

    // Wave 30's grant goes to this item. It is raised before the snapshot below, so any difference
    // in the save afterwards would come from the wave.
    manager.GetPuzzle("KittyGoggles")->SetLevel(PuzzleLevel::Diamond);
    const json before = manager.Serialize();
    rig.signals->Get<shared::WaveStartedSignal>().Fire(30, bignum::InfInt::Zero, shared::ZombieType::Basic);
    EXPECT_EQ(manager.Serialize(), before) << "a Diamond item takes no event parts";

    // The same wave is fired again after this, and the helmet must keep its 2 parts: a disposed
    // manager no longer reacts to waves.
    manager.Dispose();
    rig.signals->Get<shared::WaveStartedSignal>().Fire(15, bignum::InfInt::Zero, shared::ZombieType::Basic);
    EXPECT_EQ(helmet.OpenedParts().size(), 2U) << "no events after Dispose";
}

TEST_F(PuzzleManagerTest, UnlockedUniqueItemJoinsTheOrdinaryItemsAndTheDrawsAfterTheNextLoad) {
    PuzzleManager& manager = rig.Start();
    tests::LogCapture log(spdlog::level::err);
    // This item exists but is not in the unique list, so the call is refused with an error in the
    // log.
    manager.UnlockUniquPuzzle("PandaShockgun");
    EXPECT_NE(log.Text().find("THERE IS NO UNIQUE PUZZLE WITH ID PandaShockgun"), std::string::npos);

    // The move happens in two steps: the item leaves the unique list for OtherPuzzles at once, but
    // the list the boxes draw from takes it in only when the save is loaded. Until then no box can
    // give its parts.
    manager.UnlockUniquPuzzle("KittyFrost");
    EXPECT_FALSE(Ids(manager.UniquePuzzles()).contains("KittyFrost"));
    EXPECT_TRUE(Ids(manager.OtherPuzzles()).contains("KittyFrost"));
    EXPECT_FALSE(Ids(manager.WeaponOtherPuzzles()).contains("KittyFrost"));

    PuzzleManager& loaded = rig.Restart();
    EXPECT_TRUE(Ids(loaded.WeaponOtherPuzzles()).contains("KittyFrost"));
    EXPECT_EQ(Ids(loaded.UniquePuzzles()), (std::set<std::string>{"RacoonGoldenGun"}));
}

TEST_F(PuzzleManagerTest, GradeCountsSumToTheItemCount) {
    PuzzleManager& manager = rig.Start();
    manager.AddBox(UpgradeType::GiftboxSuper, 300);
    OpenAll(manager);
    // Places one item at the top grade, so that the Diamond count is part of the sum below.
    manager.GetPuzzle("PandaVest")->SetLevel(PuzzleLevel::Diamond);
    int total = 0;
    std::set<PuzzleLevel> seen;
    // Goes through the enum's own table of grades, so a grade added later is counted without a
    // change here. An item counted under two grades, or under none, would put the total off.
    for (const auto& entry : engine::EnumTraits<PuzzleLevel>::Entries) {
        const int count = manager.GetPuzzleCountByType(entry.value);
        total += count;
        if (count > 0) {
            seen.insert(entry.value);
        }
    }
    EXPECT_EQ(total, manager.GetAllPuzzleCount());
    EXPECT_GE(seen.size(), 4U) << "the boxes spread the items over several grades";
}

// ---- the save ---------------------------------------------------------------------------------

TEST_F(PuzzleManagerTest, SaveRoundTripKeepsGradesPartsListsAndBoxes) {
    PuzzleManager& manager = rig.Start();
    // With the new game's box this makes 121; the 100 openings below leave the 21 expected in the
    // save.
    manager.AddBox(UpgradeType::GiftboxSuper, 120);
    for (int box = 0; box < 100; ++box) {
        manager.OpenBox();
    }
    // Added after the openings, so none of these are used up. The four kinds end at the different
    // amounts 21, 2, 3 and 4, so two counts swapped in the save would show; together they make 30.
    manager.AddBox(UpgradeType::GiftboxWeapon, 2);
    manager.AddBox(UpgradeType::GiftboxEquip, 3);
    manager.AddBox(UpgradeType::Giftbox, 4);
    rig.signals->Get<shared::WaveStartedSignal>().Fire(15, bignum::InfInt::Zero, shared::ZombieType::Basic);
    manager.GetPuzzle("MoleDrill")->SetLevel(PuzzleLevel::Diamond);
    const json saved = manager.Serialize();
    // Writing out the state does not mark it as saved: the manager is still dirty after Serialize.
    ASSERT_TRUE(manager.IsDirty());
    EXPECT_EQ(saved["giftboxSuper"], 21);
    EXPECT_EQ(saved["giftboxWeapon"], 2);
    EXPECT_EQ(saved["giftboxEquip"], 3);
    EXPECT_EQ(saved["giftbox"], 4);
    EXPECT_EQ(saved["diamond"].size(), 1U);

    // Captures from info upwards, as the test of an incomplete save does to see the "is not in the
    // save" line. With a stricter level the check for its absence would prove little.
    tests::LogCapture log(spdlog::level::info);
    PuzzleManager& loaded = rig.Restart();
    EXPECT_EQ(loaded.Serialize(), saved);
    EXPECT_EQ(loaded.GetBoxCount(), 30);
    EXPECT_EQ(loaded.GetPuzzle("MoleDrill")->Level(), PuzzleLevel::Diamond);
    EXPECT_EQ(loaded.GetWeaponPuzzles(Character::Panda).front()->Id(), "PandaMachinegun")
        << "a defender's items stay in roster order";
    EXPECT_EQ(log.Text().find("is not in the save"), std::string::npos);
}

TEST_F(PuzzleManagerTest, UnknownSavedItemIsDroppedAndNewItemsStartFresh) {
    // Both entries are well formed: the first lists all 16 part numbers of its grade and the
    // second all 9 of its own, one of them opened. The only thing wrong with the first is
    // therefore its id. The other item lists are left out altogether.
    rig.WriteSave(json{{"giftbox", 2},
                       {"giftboxSuper", 0},
                       {"giftboxWeapon", 0},
                       {"giftboxEquip", 0},
                       {"other",
                        {{{"id", "OldGun"},
                          {"type", "Weapon"},
                          {"currentLevel", "Gold"},
                          {"opened", json::array()},
                          {"unopened", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
                         {{"id", "PandaShockgun"},
                          {"type", "Weapon"},
                          {"currentLevel", "Silver"},
                          {"opened", {3}},
                          {"unopened", {0, 1, 2, 4, 5, 6, 7, 8}}}}}}
                      .dump());
    tests::LogCapture log(spdlog::level::info);
    PuzzleManager& manager = rig.Start();
    EXPECT_EQ(manager.GetPuzzle("OldGun"), nullptr);
    EXPECT_NE(log.Text().find(rig.SaveFile().string()), std::string::npos);
    EXPECT_NE(log.Text().find("\"OldGun\" is no defender's item any more; dropped"), std::string::npos)
        << log.Text();
    EXPECT_EQ(manager.GetPuzzle("PandaShockgun")->Level(), PuzzleLevel::Silver);
    EXPECT_EQ(manager.GetPuzzle("PandaShockgun")->OpenedParts(), (std::vector{3}));
    EXPECT_EQ(manager.GetBoxCount(), 2) << "no super box on top of a saved game";
    // Items the save predates: built at their new-game grade, in their new-game lists.
    EXPECT_EQ(manager.GetPuzzle("PandaMachinegun")->Level(), PuzzleLevel::Simple);
    EXPECT_TRUE(Ids(manager.SuperPuzzles()).contains("PandaMinigun"));
    EXPECT_TRUE(Ids(manager.UniquePuzzles()).contains("KittyFrost"));
    EXPECT_NE(log.Text().find("\"PandaMachinegun\" is not in the save; it starts at Simple"),
              std::string::npos);
    // The four lists must still hold each item once, with the dropped entry in none of them and
    // the items missing from the save back in their new-game lists.
    EXPECT_EQ(manager.GetAllPuzzleCount(),
              static_cast<int>(manager.OtherPuzzles().size() + manager.DiamondPuzzles().size() +
                               manager.SuperPuzzles().size() + manager.UniquePuzzles().size()));
}

TEST_F(PuzzleManagerTest, DamagedSaveCostsOnlyTheCollection) {
    rig.Start();
    rig.profile->AddGasoline(33);
    // Writes the profile before any save is damaged, so the 33 gasoline can be read back in each
    // pass. The profile has a file of its own, which the damaged collection must not affect.
    rig.profile->TryDump();
    // In order: text that does not parse, a root that is no object, a count that is a string or a
    // fraction, lists that are no arrays, and a count beyond the range of int (its top is
    // 2147483647). Each makes the whole collection start anew instead of loading in part.
    for (const char* text :
         {"not json", "[1, 2]", "{\"giftbox\": \"three\"}", "{\"giftboxSuper\": 1.5}", "{\"other\": 5}",
          "{\"diamond\": {\"id\": \"PandaVest\"}}", "{\"giftbox\": 99999999999}"}) {
        rig.WriteSave(text);
        // A new capture for each text, so a path logged for an earlier one cannot satisfy the
        // check.
        tests::LogCapture log(spdlog::level::err);
        PuzzleManager& manager = rig.Start();
        EXPECT_NE(log.Text().find(rig.SaveFile().string()), std::string::npos) << text;
        EXPECT_EQ(manager.GetBoxCount(), 1) << text << ": the new game's super box";
        EXPECT_EQ(manager.GetPuzzleCountByType(PuzzleLevel::Simple), 9) << text;
        EXPECT_EQ(manager.GetAllPuzzleCount(), RosterItemCount(rig.characters)) << text;
        EXPECT_EQ(rig.profile->Gasoline(), 33) << text << ": the profile keeps its file";
    }
}

// A save with one bad entry beside a sound one. The name becomes the test's suffix, check looks at
// what the bad entry led to, and logged is the text the log must contain.
struct BadEntryCase {
    const char* name;
    json save;
    std::function<void(const PuzzleManager&)> check;
    const char* logged;
};

class PuzzleManagerBadEntry : public PuzzleManagerTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(PuzzleManagerBadEntry, CostsOnlyThatEntry) {
    rig.WriteSave(GetParam().save.dump());
    // Captures from warnings upwards, so the report of a bad entry must be at least a warning.
    tests::LogCapture log(spdlog::level::warn);
    const PuzzleManager& manager = rig.Start();
    GetParam().check(manager);
    EXPECT_NE(log.Text().find(rig.SaveFile().string()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(GetParam().logged), std::string::npos) << log.Text();
    // SaveWith puts this entry into each save at Gold. That it still loads shows that the damage
    // stays with its neighbour; in the SavedTwice case it also shows that the first entry wins
    // over the repeated one at Diamond.
    EXPECT_EQ(manager.GetPuzzle("PandaShockgun")->Level(), PuzzleLevel::Gold) << "the sound entry loads";
    EXPECT_EQ(manager.GetAllPuzzleCount(), RosterItemCount(rig.characters));
}

// Builds one saved item. A caller's {} for the part numbers becomes a JSON null, not an empty
// array, while {1} becomes an array of one. The cases with {} thus also test that missing numbers
// are filled in.
json Item(const char* id, const char* type, const char* level, json opened, json unopened) {
    return json{
        {"id", id}, {"type", type}, {"currentLevel", level}, {"opened", opened}, {"unopened", unopened}};
}

// Gives a valid save with no boxes and the sound PandaShockgun entry, then adds the given entry to
// the named list.
json SaveWith(const char* list, json entry) {
    json save{{"giftbox", 0},
              {"giftboxSuper", 0},
              {"giftboxWeapon", 0},
              {"giftboxEquip", 0},
              {"other",
               {Item("PandaShockgun", "Weapon", "Gold", {1},
                     {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})}}};
    // For "other" this appends after the sound entry. A list the save lacks, such as "super" or
    // "diamond", is created by the access as null, and push_back turns it into an array, so the
    // entry is its element 0, as the expected log texts say.
    save[list].push_back(std::move(entry));
    return save;
}

PuzzleLevel LevelOf(const PuzzleManager& manager, const char* id) {
    // The id must name an existing item, since the pointer is not checked.
    return manager.GetPuzzle(id)->Level();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PuzzleManagerBadEntry,
    ::testing::Values(
        BadEntryCase{"UnknownGrade", SaveWith("other", Item("PandaVest", "Equip", "Platinum", {}, {})),
                     [](const PuzzleManager& m) { EXPECT_EQ(LevelOf(m, "PandaVest"), PuzzleLevel::Blocked); },
                     "unknown grade \"Platinum\"; it keeps its new-game grade"},
        BadEntryCase{"UnknownType", SaveWith("other", Item("PandaVest", "Hat", "Silver", {}, {})),
                     [](const PuzzleManager& m) {
                         // A wrong type is only reported: the roster decides what the item is, and
                         // the saved grade is kept.
                         EXPECT_EQ(LevelOf(m, "PandaVest"), PuzzleLevel::Silver);
                         EXPECT_TRUE(Ids(m.EquipOtherPuzzles()).contains("PandaVest"));
                     },
                     "type \"Hat\" is Equip"},
        BadEntryCase{"PartOutOfRange",
                     SaveWith("other", Item("PandaVest", "Equip", "Simple", {0, 40}, {1, 2, 3})),
                     [](const PuzzleManager& m) {
                         // Part 40 is outside the four numbers, 0 to 3, of this grade and is
                         // dropped, while the 0 beside it stays opened.
                         EXPECT_EQ(m.GetPuzzle("PandaVest")->OpenedParts(), (std::vector{0}));
                     },
                     "1 part numbers out of range or repeated"},
        BadEntryCase{"PartTwice", SaveWith("other", Item("PandaVest", "Equip", "Simple", {0, 0}, {1, 2, 3})),
                     [](const PuzzleManager& m) {
                         // The second 0 is dropped and the first is kept, so the part is opened
                         // once.
                         EXPECT_EQ(m.GetPuzzle("PandaVest")->OpenedParts(), (std::vector{0}));
                     },
                     "1 part numbers out of range or repeated"},
        BadEntryCase{
            "NegativeBoxCount",
            [] {
                json save = SaveWith("other", Item("PandaVest", "Equip", "Simple", {}, {0, 1, 2, 3}));
                // Set beside a good count of 2, so the total shows how the -4 is read: as 0 it
                // gives 2, while added as it stands it would give -2.
                save["giftboxSuper"] = -4;
                save["giftbox"] = 2;
                return save;
            }(),
            [](const PuzzleManager& m) {
                EXPECT_EQ(m.GetBoxCount(UpgradeType::GiftboxSuper), 0);
                EXPECT_EQ(m.GetBoxCount(), 2);
            },
            "giftboxSuper is -4; read as 0"},
        BadEntryCase{
            "SavedTwice", SaveWith("super", Item("PandaShockgun", "Weapon", "Diamond", {}, {})),
            [](const PuzzleManager& m) { EXPECT_FALSE(Ids(m.SuperPuzzles()).contains("PandaShockgun")); },
            "super[0] \"PandaShockgun\" is saved twice"},
        BadEntryCase{
            "NotAnItem", SaveWith("super", json{{"name", "PandaMinigun"}}),
            [](const PuzzleManager& m) { EXPECT_TRUE(Ids(m.SuperPuzzles()).contains("PandaMinigun")); },
            "super[0] is not an item with an id; dropped"},
        BadEntryCase{"ListDisagreesWithGrade",
                     SaveWith("diamond", Item("PandaVest", "Equip", "Bronze", {}, {})),
                     [](const PuzzleManager& m) {
                         // The grade decides the list, not the place in the save: at Bronze the
                         // vest goes to the equipment still to collect. Its entry names no parts,
                         // so all 9 for the next grade count as unopened, which is the number in
                         // the log text.
                         EXPECT_TRUE(m.DiamondPuzzles().empty());
                         EXPECT_TRUE(Ids(m.EquipOtherPuzzles()).contains("PandaVest"));
                     },
                     "9 missing part numbers are unopened"}),
    [](const ::testing::TestParamInfo<BadEntryCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gravetap::progression
