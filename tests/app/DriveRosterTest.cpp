// The currencies and the roster as automation reads them, and hiring and levelling up fighters with
// gold through the drive commands: paid like the units window pays, refused with a reason and no
// change at all when the order cannot be carried out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/save/ProfileManager.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

// Each test sends commands to a DriveSession over a headless game and checks the replies, in
// places against what the game's own profile and roster managers say. The managers are reached
// directly only to set a scene or to check a result, so a wrong reply cannot hide behind itself.
// Nothing runs until a test calls Start, which lets a test also look at the game before its first
// frame.
class DriveRosterTest : public ::testing::Test {
protected:
    // The command goes in as JSON text, so every order in these tests also passes through the
    // runner's parser.
    json Send(const json& command) { return drive.Handle(command.dump()); }

    /// The roster loads in the first frame; orders wait for it.
    void Start() { ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 1}})["ok"], true); }

    // Spends the whole balance before adding, so the result is exactly the amount whatever the
    // profile held; a new profile does not start at zero. It goes straight to the profile, so it
    // also works before Start.
    void SetGold(long long amount) {
        save::ProfileManager& profile = Profile();
        profile.SpendResource(shared::ResourceType::Gold, bignum::InfInt(profile.Gold()));
        profile.AddGold(bignum::InfInt(amount));
    }

    save::ProfileManager& Profile() { return game.session.Game().GetProfileManager(); }
    combat::CharacterCollection& Roster() { return game.session.Game().GetCharacterCollection(); }

    // Returns a reference into the given state, which must include the roster part. A caller that
    // passes a temporary state has to copy the entry, or use it within the same statement.
    static const json& Fighter(const json& state, const std::string& character) {
        for (const json& fighter : state["roster"]) {
            if (fighter["character"] == character) {
                return fighter;
            }
        }
        ADD_FAILURE() << character << " is not in the roster";
        // Static, so the reference returned after a miss stays valid. The failure recorded above
        // does not stop the test by itself.
        static const json none;
        return none;
    }

    // The game and the writer are declared before the runner, because it is built from them and
    // must be destroyed first.
    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DriveRosterTest, StateListsTheCurrenciesWithTheirDisplayTexts) {
    Start();
    SetGold(1234567);
    const json profile = Send({{"cmd", "state"}})["profile"];
    // The expected text is asked from the profile, so the test does not fix the short form itself.
    // In an ordered_json the order of the keys counts too: amount comes before text.
    EXPECT_EQ(profile["gold"], (json{{"amount", "1234567"},
                                     {"text", Profile().GetCurrencyString(shared::ResourceType::Gold)}}));
    EXPECT_NE(profile["gold"]["text"], "1234567") << "the display text is the short form";
    EXPECT_EQ(profile["medals"], (json{{"amount", "0"}, {"text", "0"}}));
    EXPECT_EQ(profile["gasoline"], (json{{"amount", 20}, {"text", "20"}})) << "the authored start";
}

// Thirty digits do not fit a 64-bit integer, which ends near 1.8e19, so the amount has to travel
// as text. SetGold is not used here: the 100 gold of a new profile stays and is added, and the
// last digits go from 567890 to 567990.
TEST_F(DriveRosterTest, GoldBeyondEveryMachineNumberKeepsAllItsDigits) {
    Start();
    const std::string huge = "123456789012345678901234567890";
    Profile().AddGold(bignum::InfInt(huge));
    const json gold = Send({{"cmd", "state"}})["profile"]["gold"];
    EXPECT_EQ(gold["amount"], (bignum::InfInt(huge) + bignum::InfInt(100)).ToFullString());
}

// There is no Start here: the list can be read before the first frame, although orders are still
// refused then.
TEST_F(DriveRosterTest, TheRosterListsTheHandThenTheAnimalsInOrder) {
    const json state = Send({{"cmd", "state"}});
    std::vector<std::string> names;
    for (const json& fighter : state["roster"]) {
        names.push_back(fighter["character"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Hand", "Panda", "Kitty", "Lizard", "Racoon", "Pig",
                                               "Hedgehog", "Squirrel", "Mole"}));

    const json& hand = Fighter(state, "Hand");
    EXPECT_EQ(hand["hired"], true);
    EXPECT_EQ(hand["level"], 1);
    EXPECT_EQ(hand["weaponIndex"], 0);
    EXPECT_EQ(hand["weaponId"], "HandBase");
    EXPECT_EQ(hand["dps"], hand["damage"]) << "the Hand's per second is one touch";
    EXPECT_FALSE(hand.contains("hirePrice")) << "the Hand is never hired";

    const json& panda = Fighter(state, "Panda");
    EXPECT_EQ(panda["hired"], false);
    EXPECT_EQ(panda["hirePrice"], "200");
    EXPECT_EQ(panda["upgradePrice"], "50");
    EXPECT_EQ(panda["weaponId"], nullptr) << "no weapon before the hire";
    EXPECT_EQ(panda["damageType"], nullptr);
    // The order matters, because a hire names a weapon by its position in this list: index 2 is
    // PandaPiercer.
    EXPECT_EQ(panda["weapons"], (json{"PandaMachinegun", "PandaShockgun", "PandaPiercer", "PandaMinigun"}));
    EXPECT_EQ(Fighter(state, "Mole")["hirePrice"], "30000000");
}

// One way to name the weapon in a hire order, as an index, an id or not at all, with the index and
// id the hired fighter must then report.
struct HireCase {
    std::string name;
    json weapon;  // null: not given
    int index;
    std::string id;
};

// WithParamInterface adds only the parameter, since DriveRosterTest already brings the gtest base
// class; TestWithParam would bring in a second one.
class DriveHire : public DriveRosterTest, public ::testing::WithParamInterface<HireCase> {};

// The Panda costs 200, so 250 gold must leave 50, both in the reply and in the profile. The
// fighter entry in the reply is then compared whole with the one a later state command lists.
TEST_P(DriveHire, PaysTheHirePriceAndTheDefenderJoinsWithTheChosenWeapon) {
    const HireCase& hire = GetParam();
    Start();
    SetGold(250);
    json command{{"cmd", "hire"}, {"character", "Panda"}};
    // Without a choice the key is left out altogether instead of being sent as null, so the first
    // case tests the default for a missing weapon.
    if (!hire.weapon.is_null()) {
        command["weapon"] = hire.weapon;
    }
    const json reply = Send(command);
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["gold"], "50");
    EXPECT_EQ(Profile().Gold().ToFullString(), "50");
    EXPECT_TRUE(Roster().IsCharacterPurchased(shared::Character::Panda));

    const json& fighter = reply["fighter"];
    EXPECT_EQ(fighter["character"], "Panda");
    EXPECT_EQ(fighter["hired"], true);
    EXPECT_EQ(fighter["weaponIndex"], hire.index);
    EXPECT_EQ(fighter["weaponId"], hire.id);
    EXPECT_NE(fighter["damage"], "0");
    EXPECT_GT(fighter["cooldown"].get<double>(), 0.0);
    EXPECT_EQ(fighter["dps"], Roster().GetDPS(shared::Character::Panda).ToFullString());
    EXPECT_EQ(Fighter(Send({{"cmd", "state"}}), "Panda"), fighter) << "the state shows the same entry";
}

// The case names become the ends of the test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Weapons, DriveHire,
                         ::testing::Values(HireCase{"FirstByDefault", nullptr, 0, "PandaMachinegun"},
                                           HireCase{"ByIndex", 2, 2, "PandaPiercer"},
                                           HireCase{"ById", "PandaShockgun", 1, "PandaShockgun"}),
                         [](const auto& hire) { return hire.param.name; });

// The boundary of the price check: gold equal to the price is enough, so 200 - 200 leaves 0.
TEST_F(DriveRosterTest, ExactlyTheHirePriceHiresAndLeavesNoGold) {
    Start();
    SetGold(200);
    const json reply = Send({{"cmd", "hire"}, {"character", "Panda"}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["gold"], "0");
}

TEST_F(DriveRosterTest, RefusedOrdersSayWhyAndChangeNothing) {
    Start();
    SetGold(200);
    // The Panda has to be hired first, or the cases for a second hire and for a level-up without
    // enough gold would be refused for another reason.
    ASSERT_EQ(Send({{"cmd", "hire"}, {"character", "Panda"}})["ok"], true);
    SetGold(30);  // below the Panda's next level (50) and the Kitty's hire (800)
    const json before = Send({{"cmd", "state"}});

    // Each order is paired with a part of the error it must give. Names match exactly, so neither
    // "panda" nor "2" finds the Panda. The order of the checks shows as well: with 30 gold the
    // Kitty is out of reach at 800, yet a wrong weapon is what gets reported, so the weapon is
    // checked before the gold.
    const std::vector<std::pair<json, std::string>> cases{
        {{{"cmd", "hire"}}, "missing \"character\""},
        {{{"cmd", "hire"}, {"character", 2}}, "non-empty string"},
        {{{"cmd", "hire"}, {"character", "Dragon"}}, "unknown character \"Dragon\""},
        {{{"cmd", "hire"}, {"character", "All"}}, "unknown character \"All\""},
        {{{"cmd", "hire"}, {"character", "2"}}, "unknown character \"2\""},
        {{{"cmd", "hire"}, {"character", "panda"}}, "unknown character \"panda\""},
        {{{"cmd", "hire"}, {"character", "Hand"}}, "\"Hand\" cannot be hired"},
        {{{"cmd", "hire"}, {"character", "Tankist"}}, "\"Tankist\" cannot be hired"},
        {{{"cmd", "hire"}, {"character", "Tank"}}, "\"Tank\" cannot be hired"},
        {{{"cmd", "hire"}, {"character", "Panda"}}, "\"Panda\" is already hired"},
        {{{"cmd", "hire"}, {"character", "Kitty"}, {"weapon", 4}},
         "\"Kitty\" has no weapon 4 (its weapons are 0 to 3)"},
        {{{"cmd", "hire"}, {"character", "Kitty"}, {"weapon", -1}}, "\"Kitty\" has no weapon -1"},
        {{{"cmd", "hire"}, {"character", "Kitty"}, {"weapon", "PandaShockgun"}},
         "\"Kitty\" has no weapon \"PandaShockgun\""},
        {{{"cmd", "hire"}, {"character", "Kitty"}, {"weapon", 1.5}}, "must be a weapon index or a weapon id"},
        {{{"cmd", "hire"}, {"character", "Kitty"}},
         "not enough gold to hire \"Kitty\": it costs 800, the gold is 30"},
        {{{"cmd", "upgrade"}, {"character", "Dragon"}}, "unknown character \"Dragon\""},
        {{{"cmd", "upgrade"}, {"character", "Kitty"}}, "\"Kitty\" is not hired"},
        {{{"cmd", "upgrade"}, {"character", "Tank"}}, "\"Tank\" cannot be levelled up"},
        {{{"cmd", "upgrade"}, {"character", "Panda"}},
         "not enough gold to level up \"Panda\": the next level costs 50, the gold is 30"},
    };
    for (const auto& [command, error] : cases) {
        const json reply = Send(command);
        EXPECT_EQ(reply["ok"], false) << command.dump();
        EXPECT_EQ(reply["cmd"], command["cmd"]);
        // Looks for the text anywhere in the error, so the wording around it may change without
        // breaking the case.
        EXPECT_NE(reply["error"].get<std::string>().find(error), std::string::npos)
            << command.dump() << " -> " << reply.dump();
    }
    // Compared once after all the cases: a difference says that some refused order changed the
    // game, but not which one.
    const json after = Send({{"cmd", "state"}});
    EXPECT_EQ(after["profile"], before["profile"]);
    EXPECT_EQ(after["roster"], before["roster"]);
    EXPECT_EQ(Roster().GetPurchasedCharactersCount(), 1);
}

// Start is left out on purpose, and 1000 gold would pay for the Panda, so the only reason left for
// a refusal is that the game has not run a frame.
TEST_F(DriveRosterTest, OrdersWaitForTheGameToStart) {
    SetGold(1000);
    for (const char* cmd : {"hire", "upgrade"}) {
        const json reply = Send({{"cmd", cmd}, {"character", "Panda"}});
        EXPECT_EQ(reply["ok"], false);
        EXPECT_NE(reply["error"].get<std::string>().find("not started"), std::string::npos) << reply.dump();
    }
    EXPECT_EQ(Profile().Gold().ToFullString(), "1000");
    EXPECT_FALSE(Roster().IsCharacterPurchased(shared::Character::Panda));
}

TEST_F(DriveRosterTest, ALevelUpCostsTheUpgradePriceAndRaisesTheNext) {
    Start();
    SetGold(1000);
    ASSERT_EQ(Send({{"cmd", "hire"}, {"character", "Panda"}})["ok"], true);
    // Both begin at level 1 and must reach level 2. The Hand needs no hire, while the Panda was
    // hired just above.
    for (const char* character : {"Hand", "Panda"}) {
        const json before = Fighter(Send({{"cmd", "state"}}), character);
        // A copy taken before the order, since the upgrade changes the profile's own balance.
        const bignum::InfInt goldBefore(Profile().Gold());
        const json reply = Send({{"cmd", "upgrade"}, {"character", character}});
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        const json& after = reply["fighter"];
        EXPECT_EQ(after["level"], 2) << character;
        EXPECT_EQ(reply["gold"],
                  (goldBefore - bignum::InfInt(before["upgradePrice"].get<std::string>())).ToFullString())
            << character;
        // Prices and damage are turned into numbers before comparing, because as text "100" would
        // sort below "50".
        EXPECT_GT(bignum::InfInt(after["upgradePrice"].get<std::string>()),
                  bignum::InfInt(before["upgradePrice"].get<std::string>()))
            << character;
        EXPECT_GT(bignum::InfInt(after["damage"].get<std::string>()),
                  bignum::InfInt(before["damage"].get<std::string>()))
            << character;
    }
}

// Reads nextDps, buys one level and expects exactly that value as the new dps. Both are compared
// as full digits, so the forecast must round just as the real calculation does.
TEST_F(DriveRosterTest, TheNextDpsIsWhatTheNextLevelUpGives) {
    struct Case {
        const char* character;
        bool handBoost;  // HandDD runs through the level-up
    };
    // Whole-second cooldowns of 1 (Panda), 1.5 (Lizard, divided by 1) and 2.5 (Mole, by 2); the
    // Hand's is one touch, with and without the boost's multiplier.
    const std::vector<Case> cases{
        {"Hand", false}, {"Hand", true}, {"Panda", false}, {"Lizard", false}, {"Mole", false}};
    Start();
    // Enough for the dearest hire, the Mole at 30000000, with plenty left for the level-ups.
    SetGold(100000000);
    for (const char* animal : {"Panda", "Lizard", "Mole"}) {
        ASSERT_EQ(Send({{"cmd", "hire"}, {"character", animal}})["ok"], true) << animal;
    }
    for (const Case& level : cases) {
        if (level.handBoost) {
            game.session.Game().GetTimersManager().StartTimer(shared::TimerType::HandDD);
        }
        // Three level-ups in a row check the forecast at different levels. The Hand has two cases,
        // so it goes from 1 to 4 without the boost and then from 4 to 7 with it.
        for (int upgrade = 0; upgrade < 3; ++upgrade) {
            const json before = Fighter(Send({{"cmd", "state"}, {"parts", {"roster"}}}), level.character);
            const json after = Send({{"cmd", "upgrade"}, {"character", level.character}})["fighter"];
            EXPECT_EQ(before["nextDps"], after["dps"])
                << level.character << " boosted " << level.handBoost << " from level " << before["level"];
            // Guards against a forecast that merely repeats the present dps.
            EXPECT_NE(before["nextDps"], before["dps"]) << level.character;
        }
    }
    const json state = Send({{"cmd", "state"}, {"parts", {"tankForces"}}});
    for (const json& fighter : state["tankForces"]) {
        EXPECT_EQ(fighter["nextDps"], nullptr) << fighter["character"] << " is never levelled up";
    }
}

// The clock is moved directly, not by an advance command, so the boost's time is over while no
// frame has run to react to it. Reading must then show the state as it is: the damage still has
// the boost, the timer is already inactive, and nextDps is worked out without the boost.
TEST_F(DriveRosterTest, ReadingTheRosterDoesNotEndARunOutBoost) {
    Start();
    game.session.Game().GetTimersManager().StartTimer(shared::TimerType::HandDD);
    const json boosted = Fighter(Send({{"cmd", "state"}, {"parts", {"roster"}}}), "Hand");
    // The boost's time runs out between frames; the game notices at the Hand's next shot.
    game.clock.Advance(engine::TimeSpan::FromHours(24));
    const json read = Send({{"cmd", "state"}, {"parts", {"roster", "timers"}}});
    const json again = Send({{"cmd", "state"}, {"parts", {"roster"}}});
    EXPECT_EQ(Fighter(read, "Hand")["damage"], boosted["damage"]) << "the read did not end the boost";
    // A second read gives the same entry, so the first one changed nothing in the Hand.
    EXPECT_EQ(Fighter(again, "Hand"), Fighter(read, "Hand"));
    EXPECT_NE(Fighter(read, "Hand")["nextDps"], boosted["nextDps"]) << "the next level-up has no boost";
    for (const json& timer : read["timers"]) {
        if (timer["type"] == "HandDD") {
            EXPECT_EQ(timer["active"], false) << "its time has run out";
        }
    }
}

TEST_F(DriveRosterTest, AHiredPandaShootsTheWaveAndEarnsGold) {
    Start();
    SetGold(200);
    ASSERT_EQ(Send({{"cmd", "hire"}, {"character", "Panda"}})["ok"], true);
    // The hire took all 200 gold, so whatever the profile holds after the 20 seconds was earned in
    // them.
    ASSERT_EQ(Profile().Gold().ToFullString(), "0");
    // Nobody touches the screen, so only the Panda's hits can pay.
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 20}})["ok"], true);
    const json profile = Send({{"cmd", "state"}})["profile"];
    EXPECT_NE(profile["gold"]["amount"], "0") << "every hit pays its damage in gold";
}

}  // namespace
}  // namespace gravetap::app
