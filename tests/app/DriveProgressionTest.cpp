// The long loop through the drive commands on the whole headless game: the shop, time travel, gift
// boxes, boosts paid by rewarded videos, the night from its start to its reset, and the state that
// reports all of it without changing anything. Refused orders say why and change nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "app/drive/DriveSession.h"
#include "game/bignum/InfInt.h"
#include "game/progression/PuzzleManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/UpgradeType.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

/// The defenders a night needs, cheapest first, and what they cost together.
const std::vector<std::string> NightDefenders{"Panda", "Kitty", "Lizard", "Racoon", "Pig"};
// The terms follow the order of NightDefenders and add up to 1204000. A changed hire price or a
// swapped defender must be changed here too: HireForNight grants exactly this sum, so a term that
// is too low leaves the later hires short of gold.
constexpr long long NightDefendersPrice = 200 + 800 + 3000 + 300000 + 900000;

// GoogleTest builds a new fixture for each test, so every test begins with its own game: 100 gold,
// 20 gasoline, no medals and one super box. The numbers expected below are worked out from these
// starting amounts.
class DriveProgressionTest : public ::testing::Test {
protected:
    // The command is written out as text and handed to Handle, so the tests pass through the same
    // parsing as a typed line.
    json Send(const json& command) { return drive.Handle(command.dump()); }
    // EXPECT and not ASSERT, since GoogleTest's fatal checks cannot be used in a function that
    // returns a value. A refused order therefore marks the test as failed and still hands back the
    // refusal.
    json Ok(const json& command) {
        json reply = Send(command);
        EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    json State() { return Send({{"cmd", "state"}}); }
    void Advance(double seconds) { Ok({{"cmd", "advance"}, {"seconds", seconds}}); }

    /// The saves load in the first frame; a video is ready a few seconds after the start.
    void Start(double seconds = 0.1) { Advance(seconds); }

    /// Advances in steps of a second until `done` holds for the state, at most `seconds`; gives the
    /// last state.
    template <typename Done>
    json AdvanceUntil(double seconds, Done done) {
        // The condition is tested before the first step, so no time passes when it already holds.
        // The last state also comes back when the time runs out, so a caller that depends on the
        // condition has to check it again.
        json state = State();
        for (double passed = 0.0; passed < seconds && !done(state); passed += 1.0) {
            Advance(1.0);
            state = State();
        }
        return state;
    }

    // Gold is put straight into the live profile, as no drive command is used for it. It is added
    // to what is there: after GrantGold(5000) a new game has 5100.
    void GrantGold(long long amount) { Profile().AddGold(bignum::InfInt(amount)); }
    void HireForNight() {
        GrantGold(NightDefendersPrice);
        // The grant covers the five hires exactly, so the gold held before is still there
        // afterwards. The fifth hire makes the night available and starts its lock.
        for (const std::string& name : NightDefenders) {
            Ok({{"cmd", "hire"}, {"character", name}});
        }
    }

    save::ProfileManager& Profile() { return game.session.Game().GetProfileManager(); }

    // The pointer leads into `list`, so the list must outlive it. Tests that read the offer keep
    // the state in a named variable first; a temporary list will only do for a comparison with
    // null.
    static const json* FindOffer(const json& list, const std::string& id) {
        for (const json& offer : list) {
            if (offer["id"] == id) {
                return &offer;
            }
        }
        return nullptr;
    }

    // The reference leads into `timers` and is good only as long as that list lives, which for a
    // temporary state is the one statement.
    static const json& Timer(const json& timers, const std::string& type) {
        for (const json& timer : timers) {
            if (timer["type"] == type) {
                return timer;
            }
        }
        // A missing timer is recorded as a failure, and the static null gives the reference
        // something that outlives the call. Reading a key such as "active" from that const null
        // throws, which ends the test.
        ADD_FAILURE() << "no timer " << type;
        static const json none;
        return none;
    }

    // The order of these members matters: `drive` is constructed from the session, the clock and
    // the screenshot writer, so it must be declared after them. It is also destroyed first.
    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DriveProgressionTest, OrdersWaitForTheGameToStart) {
    // No Start() here, so the first frame has not run. Each of these orders must be refused for
    // that reason, before its own conditions such as price or defenders are looked at.
    const std::vector<json> orders{
        {{"cmd", "buy"}, {"offer", "2.0"}},     {{"cmd", "night"}, {"step", "start"}},
        {{"cmd", "night"}, {"step", "end"}},    {{"cmd", "box"}},
        {{"cmd", "boost"}, {"boost", "Tank"}},
    };
    for (const json& order : orders) {
        const json reply = Send(order);
        EXPECT_EQ(reply["ok"], false) << order.dump();
        EXPECT_NE(reply["error"].get<std::string>().find("not started"), std::string::npos) << reply.dump();
    }
    // Only the refusal is checked for an ad answer, not its wording, which is why it stands
    // outside the list.
    EXPECT_EQ(Send({{"cmd", "ad"}, {"answer", "watch"}})["ok"], false);
    // 100 is the gold of a new game, so none of the refused orders has spent or paid anything.
    EXPECT_EQ(Profile().Gold().ToFullString(), "100");
}

TEST_F(DriveProgressionTest, RefusedOrdersSayWhyAndChangeNothing) {
    // A tenth of a second runs the first frame, so orders are accepted, but is too short for a
    // video to load. The "no video is ready yet" case below needs both.
    Start();
    Profile().AddGold(bignum::InfInt(20));  // 120 gold: below every offer but the cheapest
    const json before = State();
    ASSERT_EQ(before["ad"]["ready"], false) << "no video has loaded this early";

    // Each pair holds a command and a piece of the error it must give. The offers go from
    // malformed ids through unknown and hidden ones to prices that cannot be paid, in gold, medals
    // and gasoline. {"id": 26, "link": 0} is another way to write "26.0". The Night boost is
    // refused for its defenders although no video is ready either, so that check comes first.
    const std::vector<std::pair<json, std::string>> cases{
        {{{"cmd", "buy"}}, "missing \"offer\""},
        {{{"cmd", "buy"}, {"offer", "12"}}, "must be an offer id such as \"12.0\""},
        {{{"cmd", "buy"}, {"offer", "a.b"}}, "must be an offer id"},
        {{{"cmd", "buy"}, {"offer", 12}}, "must be an offer id"},
        {{{"cmd", "buy"}, {"offer", "99.0"}}, "there is no offer \"99.0\""},
        {{{"cmd", "buy"}, {"offer", "2.1"}}, "there is no offer \"2.1\""},
        {{{"cmd", "buy"}, {"offer", "1.0"}}, "offer \"1.0\" (Upgrade) is shown once Panda is hired"},
        {{{"cmd", "buy"}, {"offer", "2.0"}}, "offer \"2.0\" costs 50000 gold, you have 120"},
        {{{"cmd", "buy"}, {"offer", {{"id", 26}, {"link", 0}}}}, "offer \"26.0\" costs 500000000 gold, you have 120"},
        {{{"cmd", "buy"}, {"offer", "32.0"}}, "offer \"32.0\" costs 4 medals, you have 0"},
        {{{"cmd", "buy"}, {"offer", "51.0"}}, "offer \"51.0\" costs 200 gasoline, you have 20"},
        {{{"cmd", "night"}}, "missing \"step\""},
        {{{"cmd", "night"}, {"step", "dawn"}}, "unknown \"step\" \"dawn\""},
        {{{"cmd", "night"}, {"step", "start"}}, "a night needs 5 hired defenders; 0 are hired"},
        {{{"cmd", "night"}, {"step", "end"}}, "no night is running"},
        {{{"cmd", "box"}, {"type", "GiftboxWeapon"}}, "there is no GiftboxWeapon box to open"},
        {{{"cmd", "box"}, {"type", "GiftboxEquip"}}, "there is no GiftboxEquip box to open"},
        {{{"cmd", "box"}, {"type", "MultiProfit"}}, "unknown box type \"MultiProfit\""},
        {{{"cmd", "boost"}, {"boost", "Interstitial"}}, "unknown boost \"Interstitial\""},
        {{{"cmd", "boost"}, {"boost", "tank"}}, "unknown boost \"tank\""},
        {{{"cmd", "boost"}, {"boost", "Night"}}, "a night needs 5 hired defenders; 0 are hired"},
        {{{"cmd", "boost"}, {"boost", "Tank"}}, "no video is ready yet; advance a few seconds"},
        {{{"cmd", "ad"}, {"answer", "skip"}}, "unknown \"answer\" \"skip\""},
        {{{"cmd", "ad"}, {"answer", "watch"}}, "no video is on screen"},
        {{{"cmd", "ad"}, {"answer", "close"}}, "no video is on screen"},
    };
    for (const auto& [command, error] : cases) {
        const json reply = Send(command);
        EXPECT_EQ(reply["ok"], false) << command.dump();
        EXPECT_EQ(reply["cmd"], command["cmd"]);
        // A substring is enough, so the wording around it may change without breaking the case.
        // The reason itself and the amounts in it, such as "you have 120", may not.
        EXPECT_NE(reply["error"].get<std::string>().find(error), std::string::npos)
            << command.dump() << " -> " << reply.dump();
    }
    // The state is read once, after all the refusals, so a difference shows that one of them
    // changed something but not which.
    const json after = State();
    // "clock" is among the keys, so a refused order may not run a frame either.
    for (const char* key : {"clock", "waves", "profile", "roster", "timers", "night", "upgrades", "collection", "ad"}) {
        EXPECT_EQ(after[key], before[key]) << key;
    }
}

TEST_F(DriveProgressionTest, TheStateListsTheShopTheCollectionTheBoostsAndTheNight) {
    Start();
    const json state = State();
    // A reference into `state`, which stays in scope to the end of the test, so the pointers
    // FindOffer returns from it stay valid too.
    const json& gold = state["upgrades"]["gold"];
    ASSERT_NE(FindOffer(gold, "2.0"), nullptr);
    // ordered_json compares objects with their keys in order, so this also fixes the order in
    // which the fields are written. The gold price is text, as gold is a big number that may not
    // fit a JSON number.
    EXPECT_EQ(*FindOffer(gold, "2.0"), (json{{"id", "2.0"}, {"type", "MultiProfit"}, {"target", "Hand"},
                                             {"currency", "Gold"}, {"price", "50000"}, {"visible", true},
                                             {"accessible", true}, {"repeatable", true}}));
    // A hidden offer is still listed, with "visible" false. Buying it in that state is refused
    // with the hire it waits for.
    EXPECT_EQ((*FindOffer(gold, "1.0"))["visible"], false) << "the Panda's offer waits for its hire";
    const json* timeTravel = FindOffer(state["upgrades"]["gasoline"], "45.0");
    ASSERT_NE(timeTravel, nullptr);
    EXPECT_EQ((*timeTravel)["type"], "TimeTravel");
    EXPECT_EQ((*timeTravel)["price"], 10) << "gasoline prices are numbers";
    EXPECT_NE(FindOffer(state["upgrades"]["boxes"], "30.0"), nullptr) << "the gold-priced gift box";
    EXPECT_NE(FindOffer(state["upgrades"]["boxes"], "49.0"), nullptr) << "the gasoline-priced super box";
    EXPECT_EQ(state["upgrades"]["medals"].size(), 12U);

    EXPECT_EQ(state["collection"]["boxes"],
              (json{{"Giftbox", 0}, {"GiftboxSuper", 1}, {"GiftboxWeapon", 0}, {"GiftboxEquip", 0}}))
        << "a new game holds one super box";
    EXPECT_EQ(state["collection"]["items"][0],
              (json{{"id", "HandBase"}, {"type", "Weapon"}, {"grade", "Simple"}, {"opened", 0}, {"parts", 4}}));

    EXPECT_EQ(Timer(state["timers"], "Tank"),
              (json{{"type", "Tank"}, {"active", false}, {"timeToEnd", 0.0}, {"history", 0}}));
    // The key is left out for a timer without a history and not written as null or 0, unlike the
    // Tank's, which starts at 0.
    EXPECT_FALSE(Timer(state["timers"], "HandDD").contains("history"));
    // The lock is 0.0 and yet no night is offered: a run-out lock alone is not enough while the
    // five defenders are missing.
    EXPECT_EQ(state["night"], (json{{"active", false}, {"stage", "Day"}, {"offered", false}, {"lock", 0.0},
                                    {"medalsForNight", "5"}, {"factorRolled", false},
                                    {"firstNightPassed", false}}));
    // The countdown is null while no video is on screen; once one shows it is text, such as "5".
    EXPECT_EQ(state["ad"], (json{{"showing", false}, {"countdown", nullptr}, {"ready", false}, {"enabled", true}}));
    EXPECT_EQ(State()["upgrades"], state["upgrades"]) << "reading changes nothing";
}

TEST_F(DriveProgressionTest, BuyingAGoldOfferPaysItAndTheTopUpShowsACopy) {
    Start();
    // With the starting 100 this makes 700100100. Offers 3.0 and 23.0 take 200100000 together and
    // 26.0 takes 500000000, which leaves the 100 checked below.
    GrantGold(700100000);
    Ok({{"cmd", "buy"}, {"offer", "3.0"}});
    Ok({{"cmd", "buy"}, {"offer", "23.0"}});
    // The copy must be absent before the third purchase, or finding it later would not show that
    // this purchase brought it in.
    ASSERT_EQ(FindOffer(State()["upgrades"]["gold"], "2.1"), nullptr) << "three offers still show";

    const json reply = Ok({{"cmd", "buy"}, {"offer", "26.0"}});
    EXPECT_EQ(reply["offer"]["id"], "26.0");
    EXPECT_EQ(reply["offer"]["price"], "500000000");
    EXPECT_EQ(reply["gold"], "100");
    // Only a time travel offer reports a jump; for any other the key is missing.
    EXPECT_FALSE(reply.contains("timeTravel"));
    // Kept in a variable because `copy` points into it.
    const json gold = State()["upgrades"]["gold"];
    EXPECT_EQ(FindOffer(gold, "26.0"), nullptr) << "a bought offer leaves the shop";
    const json* copy = FindOffer(gold, "2.1");
    ASSERT_NE(copy, nullptr) << "two were left showing, so the Hand's repeatable offer got its copy";
    // Ten times the 50000 of offer 2.0. The part of the id after the dot tells the copy from its
    // original.
    EXPECT_EQ((*copy)["price"], "500000");
    EXPECT_EQ((*copy)["visible"], true);
    EXPECT_EQ(Profile().Gold().ToFullString(), "100");
}

TEST_F(DriveProgressionTest, ATimeTravelForGasolineMovesTheWavesAndTheGoldOn) {
    Start();
    HireForNight();
    // Twelve times the damage a second for everyone: the second decade's waves then fall within
    // the time the offline waves allow.
    GrantGold(705000000);
    for (const char* offer : {"26.0", "12.0", "23.0"}) {
        Ok({{"cmd", "buy"}, {"offer", offer}});
    }
    // Offline waves are only won past the first boss.
    const json reached = AdvanceUntil(240.0, [](const json& state) { return state["waves"]["waveNumber"] > 10; });
    // AdvanceUntil also returns when 240 seconds have passed, so the wave is checked again. At
    // wave 10 or below the jump would win no waves and the comparison at the end would fail for
    // the wrong reason.
    ASSERT_GT(reached["waves"]["waveNumber"], 10);
    // The amount arrives as text and is turned into a number for comparing; as strings "9" would
    // come after "10".
    const bignum::InfInt goldBefore(reached["profile"]["gold"]["amount"].get<std::string>());

    const json reply = Ok({{"cmd", "buy"}, {"offer", "45.0"}});
    EXPECT_EQ(reply["offer"]["type"], "TimeTravel");
    // The starting 20 less the price of 10.
    EXPECT_EQ(reply["gasoline"], 10);
    // Four hours in seconds: 4 * 3600 = 14400.
    EXPECT_EQ(reply["timeTravel"], 14400);
    Ok({{"cmd", "advance"}, {"seconds", 1}});  // the window covers the field, then the jump is made
    const json after = State();
    // `reached` was read just before the purchase and only one second has been played since.
    EXPECT_GT(after["waves"]["waveNumber"], reached["waves"]["waveNumber"]);
    EXPECT_GT(bignum::InfInt(after["profile"]["gold"]["amount"].get<std::string>()), goldBefore);
    EXPECT_NE(FindOffer(after["upgrades"]["gasoline"], "45.0"), nullptr) << "gasoline offers stay";
}

TEST_F(DriveProgressionTest, BoxesOfEveryKindBoughtAreOpened) {
    Start();
    GrantGold(5000);
    Profile().AddResource(shared::ResourceType::Gasoline, 80);  // 100: a box of each gasoline kind
    // One offer in gold and three in gasoline. Together with the super box of a new game they make
    // the five boxes counted below: 2 + 2 + 1.
    for (const char* offer : {"30.0", "46.0", "47.0", "49.0"}) {
        Ok({{"cmd", "buy"}, {"offer", offer}});
    }
    const json boxes = State()["collection"]["boxes"];
    ASSERT_EQ(boxes, (json{{"Giftbox", 2}, {"GiftboxSuper", 2}, {"GiftboxWeapon", 1}, {"GiftboxEquip", 0}}));

    for (const char* kind : {"Giftbox", "GiftboxSuper", "GiftboxWeapon"}) {
        // The count is read before the order, so the reply must show one box less of that kind.
        const int left = State()["collection"]["boxes"][kind].get<int>() - 1;
        const json reply = Ok({{"cmd", "box"}, {"type", kind}});
        EXPECT_EQ(reply["kind"], kind);
        EXPECT_EQ(reply["boxes"][kind], left);
        ASSERT_TRUE(reply["item"].is_string()) << reply.dump();
        // Which item and part come out is not fixed here. The test checks only that the reply
        // agrees with the collection read after it.
        EXPECT_GE(reply["part"].get<int>(), 0);
        const json items = State()["collection"]["items"];
        for (const json& item : items) {
            if (item["id"] == reply["item"]) {
                EXPECT_EQ(item["grade"], reply["grade"]);
                EXPECT_EQ(item["opened"], reply["opened"]);
                EXPECT_EQ(item["parts"], reply["parts"]);
            }
        }
        // An item that is no duplicate pays no gasoline. For a duplicate the amount is left open.
        if (reply["duplicate"] == false) {
            EXPECT_EQ(reply["gasoline"], 0);
        }
    }
    // Without a kind the game chooses: super boxes first.
    EXPECT_EQ(Ok({{"cmd", "box"}})["kind"], "GiftboxSuper");
    // The loop opened one box of each kind and left one plain and one super box. With the super
    // box taken first, this is the last one.
    EXPECT_EQ(Ok({{"cmd", "box"}})["kind"], "Giftbox");
    // Now every count is 0, so an order without a kind has nothing to choose and is refused.
    const json none = Send({{"cmd", "box"}});
    EXPECT_NE(none["error"].get<std::string>().find("there is no gift box to open"), std::string::npos) << none.dump();
}

TEST_F(DriveProgressionTest, ATankVideoWatchedToItsEndStartsTheTankBoost) {
    Start(4.0);
    // Fatal, because without a loaded video the boost would be refused and every later check would
    // fail with it.
    ASSERT_EQ(State()["ad"]["ready"], true);
    const json boost = Ok({{"cmd", "boost"}, {"boost", "Tank"}});
    EXPECT_EQ(boost["ad"]["showing"], true);
    EXPECT_EQ(boost["ad"]["countdown"], "5");
    // Another boost is asked for, so the refusal comes from the video on screen and not from the
    // Tank boost being asked for twice.
    const json again = Send({{"cmd", "boost"}, {"boost", "HandDD"}});
    EXPECT_NE(again["error"].get<std::string>().find("already on screen"), std::string::npos) << again.dump();

    const json reply = Ok({{"cmd", "ad"}, {"answer", "watch"}});
    EXPECT_EQ(reply["earned"], true);
    // Points into `reply`, which lives to the end of the test.
    const json& tank = Timer(reply["timers"], "Tank");
    EXPECT_EQ(tank["active"], true);
    // A lower bound, not an exact length: 14000 seconds is a little under four hours.
    EXPECT_GT(tank["timeToEnd"].get<double>(), 14000.0);
    // The count was 0 in a new game, so one watched video adds one.
    EXPECT_EQ(tank["history"], 1);
    const json state = State();
    EXPECT_EQ(state["ad"]["showing"], false);
    ASSERT_EQ(state["tankForces"].size(), 2U);
    for (const json& fighter : state["tankForces"]) {
        EXPECT_EQ(fighter["hired"], true) << fighter["character"];
    }
}

TEST_F(DriveProgressionTest, AVideoClosedBeforeItsEndEarnsNothing) {
    Start(4.0);
    Ok({{"cmd", "boost"}, {"boost", "HandDD"}});
    // Closing a video early is a valid answer, so the reply is ok; that nothing was gained shows
    // only in "earned" and in the timer.
    const json reply = Ok({{"cmd", "ad"}, {"answer", "close"}});
    EXPECT_EQ(reply["earned"], false);
    EXPECT_EQ(Timer(reply["timers"], "HandDD")["active"], false);
    EXPECT_EQ(State()["ad"]["showing"], false);

    // The next video loads after a while and pays when watched.
    AdvanceUntil(10.0, [](const json& state) { return state["ad"]["ready"] == true; });
    // The wait above is not checked on its own. If no video had loaded within ten seconds, this
    // order would be refused and Ok would report it.
    Ok({{"cmd", "boost"}, {"boost", "HandDD"}});
    const json watched = Ok({{"cmd", "ad"}, {"answer", "watch"}});
    EXPECT_EQ(watched["earned"], true);
    EXPECT_EQ(Timer(watched["timers"], "HandDD")["active"], true);
}

TEST_F(DriveProgressionTest, ANightStartedWithAVideoIsFoughtAndEndedForMedalsAndBoxes) {
    Start(4.0);
    HireForNight();
    const json day = State();
    // The night counts as offered while its lock still runs. The lock stops a free start, not the
    // offer.
    ASSERT_EQ(day["night"]["offered"], true);
    // The lock lasts two hours, 7200 seconds, so 7000 leaves room for time that has already
    // passed.
    ASSERT_GT(day["night"]["lock"].get<double>(), 7000.0) << "the fifth hire starts the night lock";

    const json locked = Send({{"cmd", "night"}, {"step", "start"}});
    EXPECT_NE(locked["error"].get<std::string>().find("night lock runs for another"), std::string::npos)
        << locked.dump();
    // The refusal names the way around the lock as a command that can be sent as it stands, so its
    // exact text matters.
    EXPECT_NE(locked["error"].get<std::string>().find("{\"cmd\":\"boost\",\"boost\":\"Night\"}"), std::string::npos);

    // Some waves first, so that the night has waves to take back.
    const json played = AdvanceUntil(60.0, [](const json& state) { return state["waves"]["waveNumber"] >= 4; });
    Ok({{"cmd", "boost"}, {"boost", "Night"}});
    const json watched = Ok({{"cmd", "ad"}, {"answer", "watch"}});
    ASSERT_EQ(watched["earned"], true);
    const json night = State()["night"];
    EXPECT_EQ(night["active"], true);
    // The watched video clears the lock and starts the night in one go; no separate "start" order
    // follows.
    EXPECT_EQ(night["lock"], 0.0);
    EXPECT_NE(night["stage"], "Day");
    // The stage may already have moved on from "Night" by the time it is read, and the refusal to
    // end holds only while the fight goes on.
    if (night["stage"] == "Night") {
        const json early = Send({{"cmd", "night"}, {"step", "end"}});
        EXPECT_NE(early["error"].get<std::string>().find("still being fought"), std::string::npos) << early.dump();
    }
    // Unlike the early end, this is refused whatever stage the running night is in.
    const json twice = Send({{"cmd", "night"}, {"step", "start"}});
    EXPECT_NE(twice["error"].get<std::string>().find("already running"), std::string::npos) << twice.dump();

    const json won = AdvanceUntil(120.0, [](const json& state) { return state["night"]["stage"] == "Won"; });
    // The wait may also end on its time limit, and a night can only be closed for its rewards here
    // once it is won.
    ASSERT_EQ(won["night"]["stage"], "Won");
    // Counted before the end order, because that order adds the boxes.
    const int boxesBefore = won["collection"]["boxes"]["Giftbox"].get<int>();
    const json end = Ok({{"cmd", "night"}, {"step", "end"}});
    EXPECT_EQ(end["night"]["stage"], "Day");
    EXPECT_EQ(end["night"]["active"], false);
    EXPECT_EQ(end["night"]["firstNightPassed"], true);
    EXPECT_NE(end["medals"], "0");
    // The number of boxes is not fixed; both 2 and 3 are right, and the count afterwards must
    // match the one reported.
    EXPECT_TRUE(end["boxes"] == 2 || end["boxes"] == 3) << end.dump();

    const json after = State();
    // Equal and not merely greater, because a new game has no medals and nothing before this paid
    // any.
    EXPECT_EQ(after["profile"]["medals"]["amount"], end["medals"]) << "the medals are paid";
    EXPECT_EQ(after["collection"]["boxes"]["Giftbox"], boxesBefore + end["boxes"].get<int>());
    EXPECT_LT(after["waves"]["waveNumber"], played["waves"]["waveNumber"]) << "the waves are taken back";
    // The reset dismisses all five defenders and keeps only the Hand.
    for (const json& fighter : after["roster"]) {
        EXPECT_EQ(fighter["hired"], fighter["character"] == "Hand") << fighter["character"];
    }
}

TEST_F(DriveProgressionTest, ANightLockRunOutLetsTheNightStartWithoutAVideo) {
    Start();
    HireForNight();
    // Makes sure a lock was really running, so that the 0.0 further down comes from the time that
    // passed.
    ASSERT_GT(State()["night"]["lock"].get<double>(), 0.0);
    // Four hours of time travel outlast the two-hour lock.
    Ok({{"cmd", "buy"}, {"offer", "45.0"}});
    Ok({{"cmd", "advance"}, {"seconds", 1}});  // the window covers the field, then the jump is made
    const json day = State()["night"];
    ASSERT_EQ(day["lock"], 0.0);
    // No Night boost is active, so the run-out lock alone must let the night start.
    ASSERT_EQ(Timer(State()["timers"], "Night")["active"], false);

    // The same order that is refused while the lock runs.
    const json reply = Ok({{"cmd", "night"}, {"step", "start"}});
    EXPECT_EQ(reply["night"]["active"], true);
    EXPECT_NE(reply["night"]["stage"], "Day");
    EXPECT_EQ(reply["night"]["offered"], false) << "a night runs";
    EXPECT_EQ(State()["ad"]["showing"], false) << "no video was needed";
}

// A plain TEST without the fixture, as it needs two separate games and builds them itself.
TEST(DriveProgressionRepeat, TheSameCommandsGiveTheSameReplies) {
    // The list takes in loading time, a video, a purchase, a box and twenty seconds of play. The
    // full state comes last, so a difference that no earlier reply shows can still come out there.
    const std::vector<json> commands{
        {{"cmd", "advance"}, {"seconds", 4}},    {{"cmd", "boost"}, {"boost", "HandDD"}},
        {{"cmd", "ad"}, {"answer", "watch"}},    {{"cmd", "buy"}, {"offer", "49.0"}},
        {{"cmd", "box"}},                        {{"cmd", "advance"}, {"seconds", 20}},
        {{"cmd", "state"}},
    };
    // Each call builds its own game, writer and session and drops them at the end, so the second
    // run cannot continue from the first.
    const auto play = [&commands] {
        tests::HeadlessGame game;
        tests::FakeScreenshotWriter screenshots;
        DriveSession drive{game.session, game.clock, screenshots};
        // Brings the gasoline from 20 to 60, which pays for offer 49.0.
        game.session.Game().GetProfileManager().AddResource(shared::ResourceType::Gasoline, 40);
        json replies = json::array();
        for (const json& command : commands) {
            replies.push_back(drive.Handle(command.dump()));
        }
        return replies;
    };
    const json first = play();
    const json second = play();
    ASSERT_EQ(first.size(), commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Without this, two runs that refuse the same command in the same words would pass as
        // equal.
        EXPECT_EQ(first[i]["ok"], true) << first[i].dump();
        EXPECT_EQ(first[i], second[i]) << commands[i].dump();
    }
}

}  // namespace
}  // namespace gravetap::app
