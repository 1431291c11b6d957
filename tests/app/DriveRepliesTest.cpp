// Replies for lines at the edges of the protocol: numbers out of any range are refused naming their
// field and the run goes on; the state read in parts; zombies' screen positions; the run's counters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/shared/DamageInfo.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

// Send builds its line from a json value. Lines that such a value cannot hold are given to the
// session as raw text instead.
class DriveRepliesTest : public ::testing::Test {
protected:
    json Send(const json& command) { return drive.Handle(command.dump()); }

    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    // Constructed from the members above, so it has to stay the last one.
    DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DriveRepliesTest, NumbersOutOfRangeAreRefusedNamingTheFieldAndTheRunGoesOn) {
    // Raw text is needed because json would write an infinite number as null. The values sit
    // beyond different limits: 1e400 is too large for a double, 1e300 and -1e39 for a float, and
    // 18446744073709551615 is the largest unsigned 64-bit number. 4294967298 is 2^32 + 2: cut to
    // 32 bits it would become 2, the id of a real offer. The weapon number must come back in full
    // and not as -1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"cmd":"advance","seconds":1e400})", "\"seconds\" is out of range"},
        {R"({"cmd":"advance","seconds":-1e999})", "\"seconds\" is out of range"},
        {R"({"cmd":"advance","steps":18446744073709551615})", "\"steps\" must be a whole number"},
        {R"({"cmd":"advance","steps":99999999999999999999999})", "\"steps\" must be a whole number"},
        {R"({"cmd":"advance","steps":-9223372036854775808})", "\"steps\" must be a whole number"},
        {R"({"cmd":"pointer","x":1e300,"y":0})", "\"x\" must be a number from"},
        {R"({"cmd":"pointer","x":0,"y":-1e39})", "\"y\" must be a number from"},
        {R"({"cmd":"resize","width":1e400,"height":100})", "\"width\" is out of range"},
        {R"({"cmd":"buy","offer":{"id":4294967298,"link":0}})", "\"id\" must be a whole number"},
        {R"({"cmd":"buy","offer":{"id":1,"link":[1e400]}})", "\"offer.link\" is out of range"},
        {R"({"cmd":"hire","character":"Kitty","weapon":18446744073709551615})",
         "\"Kitty\" has no weapon 18446744073709551615"},
    };
    ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 1}})["ok"], true);  // orders wait for the first frame
    // Counts the single frame just run and is kept in step with the game's own counter below.
    int frames = 1;
    for (const auto& [line, error] : cases) {
        const json reply = drive.Handle(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"].get<std::string>().find(error), std::string::npos)
            << line << " -> " << reply.dump();
        // One good order after each bad line shows that the session still answers and lets the
        // frame count be read.
        const json next = Send({{"cmd", "advance"}, {"steps", 1}});
        ASSERT_EQ(next["ok"], true) << "after " << line;
        // The expected count grows by one for each round. If the refused line had run even one
        // frame, the clock would be ahead, for example 3 instead of 2 after the first case.
        EXPECT_EQ(next["clock"]["frames"], ++frames) << "the refused line ran nothing";
    }
}

TEST_F(DriveRepliesTest, EveryLineOfARunGetsOneReply) {
    // The bad line comes first, so the second reply exists only if a refusal does not stop the
    // loop.
    std::istringstream in(
        "{\"cmd\":\"advance\",\"seconds\":1e400}\n{\"cmd\":\"state\",\"parts\":[\"paused\"]}\n");
    std::ostringstream out;
    drive.Run(in, out);
    std::istringstream replies(out.str());
    std::string first;
    std::string second;
    // Fatal, since parsing an empty string as JSON would throw.
    ASSERT_TRUE(std::getline(replies, first));
    ASSERT_TRUE(std::getline(replies, second));
    EXPECT_EQ(json::parse(first)["ok"], false);
    EXPECT_EQ(json::parse(second)["ok"], true) << second;
}

TEST_F(DriveRepliesTest, WrittenStatesSayWhatTheStateReadSays) {
    // The runner's written replies reuse what the last one held; a read between frames must not
    // carry anything over from the read before.
    for (const double seconds : {0.0, 2.0, 0.5}) {
        // The first round skips the advance, so the state is also compared before any frame has
        // run.
        if (seconds > 0.0) {
            ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", seconds}})["ok"], true);
        }
        std::ostringstream written;
        drive.Answer(R"({"cmd":"state"})", written);
        // No frame runs between the written state and this one, so both describe the same moment.
        const json read = Send({{"cmd", "state"}});
        // Compared as text, so key order and number format must match too, and the written reply
        // must end in exactly one line break.
        EXPECT_EQ(written.str(), read.dump() + "\n") << "after " << seconds << " s more";
    }
}

TEST_F(DriveRepliesTest, StateInPartsHoldsOnlyTheAskedKeys) {
    const json full = Send({{"cmd", "state"}});
    // The parts are asked for out of order and one of them twice. The reply must put them in the
    // full state's order and hold each once.
    const json some = Send({{"cmd", "state"}, {"parts", {"zombies", "waves", "waves"}}});
    ASSERT_EQ(some["ok"], true) << some.dump();
    // ordered_json keeps its keys as they were inserted, so this list shows the real order of the
    // reply.
    std::vector<std::string> keys;
    for (const auto& [key, value] : some.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ok", "cmd", "waves", "zombies"}))
        << "in the full state's order";
    EXPECT_EQ(some["waves"], full["waves"]);
    EXPECT_EQ(some["zombies"], full["zombies"]);
    EXPECT_TRUE(full.contains("counters") && full.contains("widgets") && full.contains("objects"));
    EXPECT_EQ(Send({{"cmd", "state"}, {"parts", nullptr}}), full) << "null asks for everything";

    // One unknown name refuses the whole order even beside a valid one. The empty list is written
    // as json::array() because empty braces would make a null, which asks for everything. A bare
    // string and a list holding a number are refused as well.
    const std::vector<std::pair<json, std::string>> refused{
        {{"zombies", "ghosts"}, "unknown state part \"ghosts\"; the parts are clock, screen,"},
        {json::array(), "non-empty list"},
        {"zombies", "non-empty list"},
        {{"zombies", 3}, "non-empty list"},
    };
    for (const auto& [parts, error] : refused) {
        const json reply = Send({{"cmd", "state"}, {"parts", parts}});
        EXPECT_EQ(reply["ok"], false) << parts.dump();
        EXPECT_NE(reply["error"].get<std::string>().find(error), std::string::npos) << reply.dump();
    }
}

TEST_F(DriveRepliesTest, ZombiesInViewSitOnTheScreenAndTheHandHitsThemThere) {
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 3}})["ok"], true);
    const json state = Send({{"cmd", "state"}, {"parts", {"zombies", "counters"}}});
    // These are the starting values for the checks after the shot: no gold earned, no Hand shot
    // and one wave.
    EXPECT_EQ(state["counters"], (json{{"barricadeBreaks", 0},
                                       {"wavesStarted", 1},
                                       {"bossesKilled", 0},
                                       {"handShots", 0},
                                       {"goldEarned", "0"}}));
    // Points into `state`, which must stay alive until the press below has used it.
    const json* target = nullptr;
    for (const json& zombie : state["zombies"]) {
        const json& screen = zombie["screen"];
        ASSERT_TRUE(screen.is_array()) << zombie.dump() << " is behind the camera";
        // The far edges are left out: on a screen 540 wide the last pixel column is 539. The loop
        // does not stop at a match, so every zombie's position is checked, and the last one in
        // view becomes the target.
        if (screen[0] >= 0.0 && screen[0] < 540.0 && screen[1] >= 0.0 && screen[1] < 960.0) {
            target = &zombie;
        }
    }
    ASSERT_NE(target, nullptr) << "a zombie walks into view within three seconds";

    // A press on the zombie's pixel is a Hand shot that pays gold: the pixel is where it is drawn.
    const json& at = (*target)["screen"];
    ASSERT_EQ(Send({{"cmd", "pointer"}, {"x", at[0]}, {"y", at[1]}, {"down", true}})["ok"], true);
    // The pointer order only sets the press, and the frames act on it. It stays down for both of
    // them, and the cooldown keeps the second from firing again.
    ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 2}})["ok"], true);
    const json after = Send({{"cmd", "state"}, {"parts", {"counters"}}});
    EXPECT_NE(after["counters"]["goldEarned"], "0") << after.dump();
    EXPECT_EQ(after["counters"]["wavesStarted"], 1);
    EXPECT_EQ(after["counters"]["handShots"], 1) << "a held press fires once per cooldown";
}

/// The first live zombie on the field that is a boss or is not; null when there is none.
zombies::ZombieController* FirstAlive(root::GameInstaller& game, bool boss) {
    // The pointer leads to a zombie in the game's own collection. The test uses it before running
    // another frame, and code added here should do the same.
    for (zombies::ZombieController* zombie : game.GetZombieCollection().Zombies()) {
        if (zombie->LifeState() == zombies::ZombieLifeState::Alive && zombie->IsBoss() == boss) {
            return zombie;
        }
    }
    return nullptr;
}

TEST_F(DriveRepliesTest, CountersCountBossesKilledAndBarricadeBreaks) {
    // The auto return type copies the counters out of the reply, which is gone once the call ends.
    const auto counters = [this] { return Send({{"cmd", "state"}, {"parts", {"counters"}}})["counters"]; };
    const shared::DamageInfo::Factory hits;
    // Deals the damage directly to the zombie, so the test needs no hired defender and no aim. One
    // billion damage is meant to kill with a single hit, and the counters are read after one more
    // frame.
    const auto kill = [&](zombies::ZombieController& zombie) {
        const shared::DamageInfo::Handle hit = hits.Create({.character = shared::Character::Panda,
                                                           .damage = bignum::InfInt(1'000'000'000),
                                                           .damageType = shared::DamageType::Basic,
                                                           .targetPosition = zombie.GetPosition(),
                                                           .tags = shared::WeaponTag::Basic});
        game.session.Game().GetZombieCollection().DealDamageToZombie(zombie.Handle(), *hit);
    };
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 3}})["ok"], true);
    zombies::ZombieController* walker = FirstAlive(game.session.Game(), false);
    ASSERT_NE(walker, nullptr);
    kill(*walker);
    ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 1}})["ok"], true);
    EXPECT_EQ(counters()["bossesKilled"], 0) << "an ordinary zombie is no boss";

    // Started on the manager and not by a command, which spares the test from playing up to a boss
    // wave.
    game.session.Game().GetZombieManager().StartTestBossWave(shared::ZombieType::Basic);
    zombies::ZombieController* boss = nullptr;
    // Looks for the boss once a second and stops as soon as it is there, so no frame runs between
    // finding it and the hit.
    for (int second = 0; second < 20 && boss == nullptr; ++second) {
        ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 1}})["ok"], true);
        boss = FirstAlive(game.session.Game(), true);
    }
    ASSERT_NE(boss, nullptr) << "the boss wave brings its boss onto the field";
    kill(*boss);
    ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 1}})["ok"], true);
    const json afterBoss = counters();
    EXPECT_EQ(afterBoss["bossesKilled"], 1);
    // A lower bound, because ordinary waves may also have started while the boss was on its way.
    EXPECT_GE(afterBoss["wavesStarted"], 2) << "the first wave and the boss's at least";
    // Still 0 here, so the break counted below happens after the boss is dead.
    EXPECT_EQ(afterBoss["barricadeBreaks"], 0);

    // With nobody hired, the next waves walk up to the barricades and break them, once.
    int breaks = 0;
    // Reads the counter every two seconds for up to three minutes and stops at the first break.
    for (int second = 0; second < 180 && breaks == 0; second += 2) {
        ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);
        breaks = counters()["barricadeBreaks"];
    }
    // Exactly 1: a break counted again in each frame would already be far above that after a step
    // of two seconds.
    EXPECT_EQ(breaks, 1);
}

}  // namespace
}  // namespace gravetap::app
