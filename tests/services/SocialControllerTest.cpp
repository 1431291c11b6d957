// The social controller over its Graph API connection against a loopback peer of our own: login
// and what it fetches, likes that start the boost, gifts opened for their rewards and their
// requests deleted one by one or in batches, the empty connection, and a peer that refuses,
// stalls, redirects or answers nonsense, which must cost only that request. The access token
// must never reach the log or a file.
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/signals/Connection.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "game/config/OnlineSettings.h"
#include "game/save/ProfileManager.h"
#include "game/services/SocialController.h"
#include "tests/boosts/BoostsRig.h"
#include "tests/engine/http/LoopbackPeer.h"
#include "tests/support/LogCapture.h"

namespace gravetap::services {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A text that is unlikely to occur by chance, so a search of the log or of the saved files finds
// it just when the token itself got there.
constexpr const char* Token = "tok-SECRET-123";

/// Floats from a script, in order, then 1.
class ScriptedDraws final : public engine::IRandom {
public:
    // A test fills this right before the action that draws. Values are used up from the front, one
    // per call to `Value()`.
    std::deque<float> values;
    int Range(int /*n*/) override { return 0; }
    int Range(int min, int /*max*/) override { return min; }
    float Value() override {
        // An exhausted script gives 1, the top of the range, which falls into the gold band of a
        // gift draw. Tests that don't care about the reward can leave the script empty.
        if (values.empty()) {
            return 1.0F;
        }
        const float next = values.front();
        values.pop_front();
        return next;
    }
    // Takes one value from the script too and scales it: with 10, 20 and a scripted 0.5 it returns
    // 15.
    float Range(float min, float max) override { return min + (max - min) * Value(); }
};

/// A Graph-style peer whose replies each test may change before it logs in.
class GraphPeer {
public:
    // The reply members already have their defaults when this body runs, and each route keeps a
    // reference to its reply. Gift and like requests and invitations share `sentReply`, so
    // changing it affects them together.
    GraphPeer() {
        Route(peer, "POST", "/oauth/access_token", loginReply);
        Route(peer, "GET", "/42", profileReply);
        Route(peer, "GET", "/me/apprequests", requestsReply);
        Route(peer, "GET", "/me/friends", friendsReply);
        Route(peer, "POST", "/me/apprequests", sentReply);
        Route(peer, "POST", "/me/invitations", sentReply);
        Route(peer, "POST", "/", batchReply);
        // Matches one path segment of letters, digits and underscores, so "/503" is answered,
        // while an id with slashes or dots would not be.
        Route(peer, "DELETE", R"(/\w+)", deleteReply);
    }

    struct Reply {
        int status = 200;
        std::string body;
    };

    Reply loginReply{200, json{{"access_token", Token}, {"user_id", "42"}}.dump()};
    Reply profileReply{200, R"({"id":"42","name":"Player","picture":{"data":{"url":"http://pic/42"}}})"};
    // Three of the four requests have a "data" field and count as gifts; 502 has none and is a
    // plain request. Ann appears twice, in 501 and 504, which shows that gifts are kept per
    // request and not per friend.
    Reply requestsReply{200, R"({"data":[
        {"id":"501","from":{"id":"7","name":"Ann"},"data":"gift"},
        {"id":"502","from":{"id":"8","name":"Bob"}},
        {"id":"503","from":{"id":"9","name":"Cy"},"data":"gift"},
        {"id":"504","from":{"id":"7","name":"Ann"},"data":"gift"}]})"};
    // The third friend has a number as id instead of text and must be dropped, so two friends are
    // expected after login.
    Reply friendsReply{200,
                       R"({"data":[{"id":"7","name":"Ann"},{"id":"8","name":"Bob"},{"id":9,"name":"Bad"}]})"};
    Reply sentReply{200, R"({"request":"900","to":[]})"};
    Reply batchReply{200, "[]"};
    Reply deleteReply{200, R"({"success":true})"};

    /// Requests received, as "METHOD path" (query left out), in order.
    [[nodiscard]] std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& request : peer.Received()) {
            calls.push_back(request.method + " " + request.path);
        }
        return calls;
    }

    tests::LoopbackPeer peer;

private:
    void Route(tests::LoopbackPeer& server, const std::string& method, const std::string& pattern,
               Reply& reply) {
        // The reply is captured by reference and read when a request arrives. A test can therefore
        // log in with the defaults and then assign a new reply for the next call.
        auto handler = [this, &reply](const httplib::Request&, httplib::Response& response) {
            // Handlers run on the server's side, away from the test's thread; the lock keeps two
            // of them from filling in replies at the same time.
            const std::lock_guard lock(_mutex);
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        };
        if (method == "GET") {
            server.Get(pattern, handler);
        } else if (method == "POST") {
            server.Post(pattern, handler);
        } else {
            server.Delete(pattern, handler);
        }
    }

    std::mutex _mutex;
};

class SocialControllerTest : public ::testing::Test {
protected:
    // These values are the basis for the numbers in the tests below. A draw under 0.2 gives
    // gasoline, one from 0.2 to under 0.5 gives medals, and the rest gives gold. The batch limit
    // of 2 splits three deletions into two calls.
    SocialControllerTest() {
        rig.Start();
        rig.gameConfig.socialSetting.socialNetworkType = shared::SocialNetworkType::Facebook;
        rig.gameConfig.socialSetting.batchRequestLimit = 2;
        rig.gameConfig.socialSetting.gasolineProbability = 0.2F;
        rig.gameConfig.socialSetting.medalsProbability = 0.3F;
        rig.gameConfig.socialSetting.gasolineCount = 5;
        rig.gameConfig.socialSetting.medalsPercent = 10;
        rig.gameConfig.socialSetting.goldPercent = 50;
        rig.gameConfig.socialSetting.facebookAppLink = "https://app.link/x";
        // The half-second timeout and the 4096-byte limit are what the slow peer and the
        // 5000-character login reply run into.
        online.socialNetwork = {
            .address = graph.peer.Address(), .timeoutSeconds = 0.5F, .maxReplyBytes = 4096};
        online.socialAppId = "app-1";
        _likes = rig.signals->Get<shared::GetLikeSignal>().Connect<&SocialControllerTest::OnLike>(*this);
    }

    // Changes to the social settings or the online settings belong before this call, as the tests
    // do it. Calling it again replaces the previous controller, so a reference from an earlier
    // call is no longer valid.
    SocialController& Make() {
        social = std::make_unique<SocialController>(
            SocialController::Services{.socialSetting = rig.gameConfig.socialSetting,
                                       .online = online,
                                       .signals = *rig.signals,
                                       .profileManager = profile,
                                       .timersManager = *rig.timers,
                                       .random = draws,
                                       .mainThread = mainThread});
        return *social;
    }

    /// Runs the main thread until the connection has no request outstanding.
    void Settle() {
        // Replies are handled on the main thread, so the queue has to be drained for the count to
        // reach zero. Requests that a reply sets off, such as the profile after the login, are
        // waited for as well.
        ASSERT_TRUE(tests::DrainUntil(mainThread, [&] { return social->Connection().PendingCount() == 0; }));
    }

    SocialController& LoggedIn() {
        SocialController& controller = Make();
        controller.Login();
        Settle();
        // EXPECT and not ASSERT, because ASSERT can be used just in functions that return void. A
        // failed login is reported here, but the test goes on.
        EXPECT_TRUE(controller.IsLogged());
        return controller;
    }

    void OnLike(int index) { likes.push_back(index); }

    tests::BoostsRig rig;
    save::ProfileManager profile{config::StartSettings{}, rig.storage, *rig.signals, nullptr, nullptr};
    config::OnlineSettings online;
    GraphPeer graph;
    ScriptedDraws draws;
    engine::MainThreadDispatcher mainThread;
    tests::LogCapture log;
    std::vector<int> likes;
    // Declared after the objects it is given, so it is destroyed before the profile, the draws and
    // the dispatcher.
    std::unique_ptr<SocialController> social;

private:
    // Holds the subscription to the like signal, so that `likes` keeps filling for as long as the
    // fixture lives.
    engine::Connection _likes;
};

// Five calls in total: the login, the profile, the requests, the friends and one batch that
// deletes the plain request 502. The three gifts stay on the server until they are opened.
TEST_F(SocialControllerTest, LoginFetchesTheProfileFriendsAndGiftsAndDeletesPlainRequests) {
    SocialController& controller = LoggedIn();
    EXPECT_EQ(controller.PlayerInfo().Id, "42");
    EXPECT_EQ(controller.PlayerInfo().Name, "Player");
    EXPECT_EQ(controller.PlayerInfo().Icon, "http://pic/42");
    ASSERT_EQ(controller.Friends().size(), 2U);
    EXPECT_EQ(controller.Friends().at("8").Name, "Bob");
    ASSERT_EQ(controller.Gifts().size(), 3U);
    // The gifts keep the order of the reply with 502 left out, so index 1 is 503 from Cy.
    EXPECT_EQ(controller.Gifts()[1].RequestId, "503");
    EXPECT_EQ(controller.Gifts()[1].FriendName, "Cy");

    const auto received = graph.peer.Received();
    ASSERT_EQ(received.size(), 5U);
    EXPECT_EQ(received[0].method + " " + received[0].path, "POST /oauth/access_token");
    EXPECT_EQ(received[0].Param("client_id"), "app-1");
    // The login itself goes out without an authorization header, since there is no token yet; the
    // calls after it must carry the one just received.
    EXPECT_TRUE(received[0].authorization.empty());
    for (std::size_t i = 1; i < received.size(); ++i) {
        EXPECT_EQ(received[i].authorization, std::string("Bearer ") + Token) << received[i].path;
    }
    // The request that is no gift goes in one batch.
    EXPECT_EQ(received.back().path, "/");
    EXPECT_EQ(json::parse(received.back().Param("batch")),
              json::parse(R"([{"method":"DELETE","relative_url":"502"}])"));
    EXPECT_EQ(log.Text().find(Token), std::string::npos);
}

TEST_F(SocialControllerTest, TheTokenIsNeverWrittenAnywhere) {
    LoggedIn();
    // Saving and dumping first puts the state on disk, so the search below has files to look
    // through.
    rig.Save();
    profile.TryDump();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rig.folder.Path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(engine::Files::ReadAll(entry.path()).value_or("").find(Token), std::string::npos)
                << entry.path();
        }
    }
}

TEST_F(SocialControllerTest, ALikeAnsweredStartsTheBoostAndARefusedOneDoesNot) {
    SocialController& controller = LoggedIn();
    controller.SendLike(2);
    Settle();
    // The signal carries the index given to SendLike and comes after the peer has answered, which
    // is why the test settles first.
    EXPECT_EQ(likes, std::vector<int>{2});
    EXPECT_TRUE(rig.timers->IsTimerActive(shared::TimerType::Likes));
    EXPECT_EQ(graph.Calls().back(), "POST /me/apprequests");
    EXPECT_EQ(graph.peer.Received().back().Param("message"), "Like");

    // Takes effect for the next like, as the route reads the reply on each request. The refused
    // like leaves the list at its single entry and writes a log line.
    graph.sentReply = {500, "{}"};
    controller.SendLike(3);
    Settle();
    EXPECT_EQ(likes, std::vector<int>{2});
    EXPECT_NE(log.Text().find("request for the like failed: status 500"), std::string::npos);
}

TEST_F(SocialControllerTest, OpeningAllGiftsRewardsEachAndDeletesInBatches) {
    SocialController& controller = LoggedIn();
    // Round balances make the shares easy to follow: 10 percent of 200 medals adds 20 and gives
    // 220, and 50 percent of 1000 gold adds 500 and gives 1500.
    profile.AddGold(bignum::InfInt(1000));
    profile.AddMedals(bignum::InfInt(200));
    const int gasoline = profile.Gasoline();
    // One draw per gift: gasoline, medals, gold.
    draws.values = {0.1F, 0.3F, 0.7F};
    const std::size_t before = graph.peer.Received().size();
    controller.OpenAllGifts();
    Settle();
    EXPECT_TRUE(controller.Gifts().empty());
    EXPECT_EQ(profile.Gasoline(), gasoline + 5);
    EXPECT_EQ(profile.Medals(), bignum::InfInt(220));
    EXPECT_EQ(profile.Gold(), bignum::InfInt(1500));
    const auto received = graph.peer.Received();
    // Three deletions with a limit of 2 make two batches: 501 and 503 in the first, 504 alone in
    // the second.
    ASSERT_EQ(received.size(), before + 2);
    EXPECT_EQ(json::parse(received[before].Param("batch")).size(), 2U);
    EXPECT_EQ(json::parse(received[before + 1].Param("batch")),
              json::parse(R"([{"method":"DELETE","relative_url":"504"}])"));
}

TEST_F(SocialControllerTest, OpeningOneGiftDeletesItsRequestDirectly) {
    SocialController& controller = LoggedIn();
    // A single gift is deleted with its own DELETE call instead of a batch. The script is empty
    // here, so the draw is 1 and the reward is gold, which this test does not check.
    controller.OpenGift(controller.Gifts()[1]);
    Settle();
    ASSERT_EQ(controller.Gifts().size(), 2U);
    EXPECT_EQ(controller.Gifts()[0].RequestId, "501");
    EXPECT_EQ(controller.Gifts()[1].RequestId, "504");
    EXPECT_EQ(graph.Calls().back(), "DELETE /503");
}

TEST_F(SocialControllerTest, GiftsSentNameTheirRecipients) {
    SocialController& controller = LoggedIn();
    controller.SendGift("7");
    controller.SendAllGifts();
    controller.InviteFriend();
    Settle();
    const auto received = graph.peer.Received();
    // Guards the index below: with fewer than three calls the unsigned subtraction would wrap
    // around to a huge number.
    ASSERT_GE(received.size(), 3U);
    const auto& one = received[received.size() - 3];
    EXPECT_EQ(one.Param("message"), "Gift");
    EXPECT_EQ(one.Param("to"), "7");
    // The gift to everybody names no recipient, while the gift to one friend puts that friend's id
    // in "to".
    EXPECT_EQ(received[received.size() - 2].Param("to"), "");
    EXPECT_EQ(received.back().path, "/me/invitations");
    EXPECT_EQ(received.back().Param("link"), "https://app.link/x");
}

// The values lie on and next to the borders. A border belongs to the band above it: 0.2 is medals
// and 0.5, the sum of both probabilities, is gold. The ends 0 and 1 must give a reward too.
TEST(GiftInfo, TheDrawPicksGasolineMedalsOrGoldByBand) {
    struct DrawCase {
        float draw;
        const char* kind;
    };
    for (const DrawCase c :
         {DrawCase{0.0F, "gasoline"}, DrawCase{0.19F, "gasoline"}, DrawCase{0.2F, "medals"},
          DrawCase{0.49F, "medals"}, DrawCase{0.5F, "gold"}, DrawCase{1.0F, "gold"}}) {
        tests::BoostsRig rig;
        save::ProfileManager profile{config::StartSettings{}, rig.storage, *rig.signals, nullptr, nullptr};
        profile.AddGold(bignum::InfInt(1000));
        profile.AddMedals(bignum::InfInt(200));
        config::SocialSetting settings;
        settings.gasolineProbability = 0.2F;
        settings.medalsProbability = 0.3F;
        settings.gasolineCount = 5;
        settings.medalsPercent = 10;
        settings.goldPercent = 50;
        ScriptedDraws draws;
        draws.values = {c.draw};
        const int gasoline = profile.Gasoline();
        GiftInfo::GetGiftContent(settings, profile, draws);
        // The kind is found by which balance moved, compared with the starting amounts. "nothing"
        // matches no case, so a draw without a reward fails.
        const std::string kind = profile.Gasoline() != gasoline            ? "gasoline"
                                 : profile.Medals() != bignum::InfInt(200) ? "medals"
                                 : profile.Gold() != bignum::InfInt(1000)  ? "gold"
                                                                           : "nothing";
        EXPECT_EQ(kind, c.kind) << "draw " << c.draw;
    }
}

TEST_F(SocialControllerTest, WithoutANetworkEverythingIsALoggedNoOp) {
    // Must come before Make, so that the controller is built without a network.
    rig.gameConfig.socialSetting.socialNetworkType = shared::SocialNetworkType::None;
    SocialController& controller = Make();
    controller.Login();
    controller.SendLike(0);
    controller.OpenAllGifts();
    EXPECT_FALSE(controller.IsLogged());
    // A single drain is enough, as no request is expected; the peer's empty list then shows that
    // nothing went out.
    mainThread.Drain();
    EXPECT_TRUE(graph.peer.Received().empty());
    EXPECT_TRUE(likes.empty());
    for (const char* line : {"Empty controller Login", "Empty controller SendLike",
                             "Empty controller OpenGift", "Empty controller IsLogged"}) {
        EXPECT_NE(log.Text().find(line), std::string::npos) << line;
    }
}

// Covers both ends of a login. Before it, likes and gifts are dropped without a call to the peer.
// After a logout, the answer to a like that was already sent must not raise the signal.
TEST_F(SocialControllerTest, NothingIsSentBeforeLoginAndLateRepliesAfterLogoutAreDropped) {
    SocialController& controller = Make();
    controller.SendLike(1);
    controller.SendGift("7");
    mainThread.Drain();
    EXPECT_TRUE(graph.peer.Received().empty());

    controller.Login();
    Settle();
    controller.SendLike(1);
    // Logs out before the main thread has been drained, so the like's reply is still waiting to be
    // handled. Settling afterwards delivers it to a controller that is logged out.
    controller.Logout();
    EXPECT_FALSE(controller.IsLogged());
    Settle();
    EXPECT_TRUE(likes.empty());
    EXPECT_NE(log.Text().find("========== LOGOUT =========="), std::string::npos);
}

struct HostileLoginCase {
    const char* name;
    int status;
    std::string body;
    // GoogleTest finds this through the argument's type and prints the short name in place of the
    // raw bytes of the struct, which includes a body of 5000 characters in one case.
    friend void PrintTo(const HostileLoginCase& c, std::ostream* out) { *out << c.name; }
};

class SocialHostileLogin : public SocialControllerTest,
                           public ::testing::WithParamInterface<HostileLoginCase> {};

TEST_P(SocialHostileLogin, LeavesThePlayerLoggedOutAndSendsNothingMore) {
    graph.loginReply = {GetParam().status, GetParam().body};
    SocialController& controller = Make();
    controller.Login();
    Settle();
    EXPECT_FALSE(controller.IsLogged());
    // The login is the single call: a bad answer must not lead to a request for the profile, the
    // friends or the gifts.
    EXPECT_EQ(graph.Calls(), std::vector<std::string>{"POST /oauth/access_token"});
    EXPECT_NE(log.Text().find("User cancelled login"), std::string::npos);
}

// The token ends up in a header and the user id in a path, so a line break, a space or "../admin"
// must be refused even though the JSON is valid. The last body has 5000 characters against a limit
// of 4096. The names become part of the test names and may hold letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(
    Peer, SocialHostileLogin,
    ::testing::Values(HostileLoginCase{"Refused", 401, R"({"error":"no"})"},
                      HostileLoginCase{"NotJson", 200, "<html>hi</html>"},
                      HostileLoginCase{"NotAnObject", 200, "[1,2]"},
                      HostileLoginCase{"TokenNotText", 200, R"({"access_token":12,"user_id":"42"})"},
                      HostileLoginCase{"TokenWithLineBreak", 200,
                                       R"({"access_token":"a\r\nX: 1","user_id":"42"})"},
                      HostileLoginCase{"TokenWithSpace", 200, R"({"access_token":"a b","user_id":"42"})"},
                      HostileLoginCase{"EmptyToken", 200, R"({"access_token":"","user_id":"42"})"},
                      HostileLoginCase{"UserIdPath", 200, R"({"access_token":"t","user_id":"../admin"})"},
                      HostileLoginCase{"UserIdMissing", 200, R"({"access_token":"t"})"},
                      HostileLoginCase{"HugeBody", 200, std::string(5000, 'x')}),
    [](const ::testing::TestParamInfo<HostileLoginCase>& param) { return std::string(param.param.name); });

TEST_F(SocialControllerTest, ASlowOrRedirectingPeerIsAFailedLoginWithinTheTimeout) {
    tests::LoopbackPeer slow;
    slow.Post("/oauth/access_token", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(1200ms);
        response.set_content(json{{"access_token", Token}, {"user_id", "42"}}.dump(), "application/json");
    });
    tests::LoopbackPeer redirecting;
    // Redirects to the slow peer, so a client that followed it would run into the delay there. The
    // expected result is an immediate failure that names status 302.
    redirecting.Post("/oauth/access_token", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(slow.Address());
    });
    for (const tests::LoopbackPeer* peer : {&slow, &redirecting}) {
        // Set before Make, so that the new controller is built with this peer's address.
        online.socialNetwork.address = peer->Address();
        SocialController& controller = Make();
        const auto start = std::chrono::steady_clock::now();
        controller.Login();
        Settle();
        // The timeout is half a second; the peer would answer after more than a second.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
        EXPECT_FALSE(controller.IsLogged());
    }
    // Checked after the loop, because each of the two messages comes from a different peer.
    EXPECT_NE(log.Text().find("no reply within"), std::string::npos);
    EXPECT_NE(log.Text().find("redirect (status 302) not followed"), std::string::npos);
}

struct HostileRequestsCase {
    const char* name;
    std::string body;
    std::size_t gifts;
    std::vector<std::string> deletedIds;
    friend void PrintTo(const HostileRequestsCase& c, std::ostream* out) { *out << c.name; }
};

class SocialHostileRequests : public SocialControllerTest,
                              public ::testing::WithParamInterface<HostileRequestsCase> {};

// One bad item must not spoil the rest: the login stands, good gifts are kept, plain requests are
// still deleted, and the friends arrive as usual.
TEST_P(SocialHostileRequests, CostOnlyTheBadItems) {
    graph.requestsReply = {200, GetParam().body};
    SocialController& controller = LoggedIn();
    EXPECT_EQ(controller.Gifts().size(), GetParam().gifts);
    std::vector<std::string> deleted;
    for (const auto& request : graph.peer.Received()) {
        // Plain requests are deleted through batches, which go to "/", so the ids are gathered
        // from the calls to that path.
        if (request.path == "/") {
            for (const auto& item : json::parse(request.Param("batch"))) {
                deleted.push_back(item.at("relative_url").get<std::string>());
            }
        }
    }
    EXPECT_EQ(deleted, GetParam().deletedIds);
    // The friends and the profile still arrived.
    EXPECT_EQ(controller.Friends().size(), 2U);
}

// In "BadIds" the first two ids hold characters that would change a path, 77 is a number, "text"
// is no object, and 9 has a sender that is no object. That leaves 10 as the one gift and 8, which
// has no "data", as the one request to delete. The dropped items are not deleted either.
INSTANTIATE_TEST_SUITE_P(
    Peer, SocialHostileRequests,
    ::testing::Values(HostileRequestsCase{"NotJson", "{\"data\":[", 0, {}},
                      HostileRequestsCase{"DataNotAnArray", R"({"data":{"id":"1"}})", 0, {}},
                      HostileRequestsCase{"Empty", "", 0, {}},
                      HostileRequestsCase{
                          "BadIds",
                          R"({"data":[{"id":"../me","data":1,"from":{"id":"7","name":"A"}},{"id":"1?x=2"},
                                {"id":77},{"id":"8"},"text",{"id":"9","data":"g","from":"nobody"},
                                {"id":"10","data":"g","from":{"id":"7","name":"Ann"}}]})",
                          1,
                          {"8"}}),
    [](const ::testing::TestParamInfo<HostileRequestsCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gravetap::services
