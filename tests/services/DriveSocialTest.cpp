// The social network through automation: the `social` state of a build without a network, and
// logging in, opening gifts and sending a like against a loopback peer, with refusals for orders
// that need a login.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/DriveSession.h"
#include "app/session/GameSession.h"
#include "engine/files/Files.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/engine/http/LoopbackPeer.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

/// The shipped configuration, with the social network switched on and pointed at `address`.
void WriteConfig(const std::filesystem::path& folder, const std::string& address) {
    // Works on a copy, so the shipped files stay as they are and the session still finds the rest
    // of its configuration. An unreadable file makes `value()` throw, which stops the test at
    // once.
    std::filesystem::copy(tests::DataRoot() / "config", folder, std::filesystem::copy_options::recursive);
    json game = json::parse(engine::Files::ReadAll(folder / "game.json").value());
    game["socialSetting"]["socialNetworkType"] = "Facebook";
    engine::Files::WriteAtomically(folder / "game.json", game.dump(2));
    json online = json::parse(engine::Files::ReadAll(folder / "online.json").value());
    online["socialNetwork"]["address"] = address;
    // Keeps a request that gets no answer from holding up the test for long.
    online["socialNetwork"]["timeoutSeconds"] = 1.0;
    engine::Files::WriteAtomically(folder / "online.json", online.dump(2));
}

class DriveSocialTest : public ::testing::Test {
protected:
    // The command goes in as text, so the test covers the parsing of a command as well as its
    // effect.
    json Send(DriveSession& drive, const json& command) { return drive.Handle(command.dump()); }
};

TEST_F(DriveSocialTest, WithoutANetworkTheStateSaysSoAndOrdersNeedALogin) {
    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{game.session, game.clock, screenshots};
    ASSERT_EQ(Send(drive, {{"cmd", "advance"}, {"steps", 1}})["ok"], true);
    EXPECT_EQ(
        Send(drive, {{"cmd", "state"}})["social"],
        json::parse(
            R"({"network":"None","loggedIn":false,"player":null,"friends":0,"pendingGifts":0,"gifts":[]})"));
    // "ok" says that the order was carried out, not that the player is logged in: without a
    // network the login is accepted and `loggedIn` stays false. The like below is refused
    // outright, with "ok" false and an error text.
    const json login = Send(drive, {{"cmd", "social"}, {"action", "login"}});
    EXPECT_EQ(login["ok"], true);
    EXPECT_EQ(login["social"]["loggedIn"], false);
    const json like = Send(drive, {{"cmd", "social"}, {"action", "like"}, {"index", 1}});
    EXPECT_EQ(like["ok"], false);
    EXPECT_EQ(like["error"], "\"like\" needs a login first");
}

TEST_F(DriveSocialTest, LoginGiftsAndALikeAgainstThePeer) {
    tests::LoopbackPeer peer;
    // The user id given here decides the next path: the profile is asked for at "/42", so the two
    // handlers must agree.
    peer.Post("/oauth/access_token", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"access_token":"drive-token","user_id":"42"})", "application/json");
    });
    peer.Get("/42", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"id":"42","name":"Player"})", "application/json");
    });
    // Both requests carry a "data" field, which makes them gifts, so two are pending after login.
    peer.Get("/me/apprequests", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"data":[{"id":"11","from":{"id":"7","name":"Ann"},"data":"g"},
                                         {"id":"12","from":{"id":"8","name":"Bob"},"data":"g"}]})",
                             "application/json");
    });
    peer.Get("/me/friends", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"data":[{"id":"7","name":"Ann"},{"id":"8","name":"Bob"}]})",
                             "application/json");
    });
    peer.Post("/me/apprequests", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"request":"1"})", "application/json");
    });
    // Opening a gift deletes its request by id, for example "/12". The pattern takes numeric ids
    // only.
    peer.Delete(R"(/\d+)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"success":true})", "application/json");
    });
    tests::TempFolder config;
    // The peer picks its port when it is built, so the address can be written just now, and it
    // must be written before the session is created from this folder.
    WriteConfig(config.Path(), peer.Address());
    tests::TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio;
    SessionOptions options = tests::DefaultSessionOptions(saves.Path());
    options.configDir = config.Path();
    GameSession session(options, clock, random, audio);
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{session, clock, screenshots};
    ASSERT_EQ(Send(drive, {{"cmd", "advance"}, {"steps", 1}})["ok"], true);

    // The reply to the login order already holds the profile, the friends and the gifts, so the
    // order finishes after those requests and the test needs no waiting of its own.
    const json login = Send(drive, {{"cmd", "social"}, {"action", "login"}});
    ASSERT_EQ(login["ok"], true) << login.dump();
    EXPECT_EQ(login["social"]["loggedIn"], true);
    EXPECT_EQ(login["social"]["player"], json::parse(R"({"id":"42","name":"Player"})"));
    EXPECT_EQ(login["social"]["friends"], 2);
    EXPECT_EQ(login["social"]["pendingGifts"], 2);
    // The token must not leak into what automation prints, so the whole reply is searched and not
    // just one field.
    EXPECT_EQ(login.dump().find("drive-token"), std::string::npos);

    // An id that matches no gift is answered with an error and opens nothing: the next order still
    // finds both gifts, and opening "12" leaves "11" from Ann.
    const json wrongGift = Send(drive, {{"cmd", "social"}, {"action", "open"}, {"requestId", "99"}});
    EXPECT_EQ(wrongGift["error"], "no unopened gift with the request id \"99\"");
    const json opened = Send(drive, {{"cmd", "social"}, {"action", "open"}, {"requestId", "12"}});
    EXPECT_EQ(opened["social"]["gifts"], json::parse(R"([{"requestId":"11","from":"Ann"}])"));

    ASSERT_EQ(Send(drive, {{"cmd", "social"}, {"action", "like"}, {"index", 0}})["ok"], true);
    const json state = Send(drive, {{"cmd", "state"}});
    bool likesActive = false;
    // The order of the timers is not fixed by this test, so it looks through the list for an
    // active one of type "Likes". That timer is the visible effect of a like the peer has
    // answered.
    for (const json& timer : state["timers"]) {
        likesActive = likesActive || (timer["type"] == "Likes" && timer["active"] == true);
    }
    EXPECT_TRUE(likesActive) << state["timers"].dump();

    EXPECT_EQ(Send(drive, {{"cmd", "social"}, {"action", "logout"}})["social"]["loggedIn"], false);
}

}  // namespace
}  // namespace gravetap::app
