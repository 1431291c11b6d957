// Request paths are built only from ids that passed IsGraphId, and form fields are encoded, so no
// value from the peer or the player can change where a request goes. A reply is parsed without
// exceptions and checked member by member; anything wrong is logged and leaves the lists as they
// were.
#include "game/services/FacebookController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/logging/Log.h"
#include "game/config/OnlineSettings.h"
#include "game/config/SocialSetting.h"
#include "game/services/GraphRequests.h"
#include "game/services/SocialController.h"

namespace gravetap::services {

namespace {

/// The reply's JSON, or null (a discarded value) when it is not JSON.
nlohmann::json ParseReply(const engine::HttpReply& reply) {
    // With exceptions off, a body that does not parse gives a discarded value, which is not an
    // object either, so callers may test for either.
    return nlohmann::json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

// Login obtains the token, and OnLogin then starts the requests for profile, app requests and
// friends, whose results go to the social controller. That controller and both settings are held
// by reference and must outlive this object. The worker is the last member, so it is destroyed
// before the token and session its handlers use.
FacebookController::FacebookController(SocialController& socialController,
                                       const config::SocialSetting& settings,
                                       const config::OnlineSettings& online,
                                       engine::MainThreadDispatcher& mainThread)
    : _socialController(socialController),
      _settings(settings),
      _online(online),
      _worker(online.socialNetwork.ClientSettings(), mainThread) {}

void FacebookController::Init() {
    engine::Log::Info("FBCommunicator Init");
    // Nothing to start on our side; without a stored token nobody is logged in at start.
    engine::Log::Info("FB inited");
}

void FacebookController::Login() {
    // One login at a time: a second call does nothing while the first awaits its reply or once a
    // token is held.
    if (IsLogged() || _loggingIn) {
        return;
    }
    _loggingIn = true;
    const std::uint64_t session = _session;
    // Goes straight to the worker, because SendAuthorised refuses to send without a token.
    _worker.Send(engine::HttpRequest::PostForm("/oauth/access_token", {{"client_id", _online.socialAppId},
                                                                       {"scope", "publish_actions"}}),
                 [this, session](const engine::HttpReply& reply) {
                     if (session == _session) {
                         OnLogin(reply);
                     }
                 });
}

void FacebookController::OnLogin(const engine::HttpReply& reply) {
    // Cleared whatever the reply says, so that a failed login can be tried again.
    _loggingIn = false;
    engine::Log::Info("========== OnLogin START ==========");
    if (Succeeded(reply, "login")) {
        const nlohmann::json result = ParseReply(reply);
        // The order of the tests matters: operator[] on a const object requires the key to exist,
        // so contains has to come first.
        const bool wellFormed = result.is_object() && result.contains("access_token") &&
                                result["access_token"].is_string() && result.contains("user_id") &&
                                result["user_id"].is_string();
        // Both are checked before either is stored, since the token becomes part of a header and
        // the id part of a request path.
        if (wellFormed && IsAccessToken(result["access_token"].get<std::string>()) &&
            IsGraphId(result["user_id"].get<std::string>())) {
            _accessToken = result["access_token"].get<std::string>();
            _userId = result["user_id"].get<std::string>();
            // Must come before the three requests below, which capture the session number as they
            // are sent. From session 0 they carry 1; raised after them, it would make their
            // replies look outdated and be dropped.
            ++_session;
            engine::Log::Info("FBCommunicator LOGGED IN");
            GetPlayerProfile();
            GetAppRequests();
            GetFriends();
        } else {
            engine::Log::Error("the login reply holds no usable access token and user id");
        }
    }
    // Reached with no token after any failure, a refused request or a malformed reply included.
    if (!IsLogged()) {
        engine::Log::Info("User cancelled login");
    }
    engine::Log::Info("========== OnLogin END ==========");
}

void FacebookController::GetPlayerProfile() {
    engine::Log::Info("FBCommunicator GetPlayerProfile");
    SendAuthorised(engine::HttpRequest::Get("/" + _userId),
                   [this](const engine::HttpReply& reply) { OnGetPlayerProfile(reply); });
}

void FacebookController::OnGetPlayerProfile(const engine::HttpReply& reply) {
    engine::Log::Info("========== OnGetPlayerProfile START ==========");
    if (Succeeded(reply, "the player's profile")) {
        const nlohmann::json result = ParseReply(reply);
        engine::Log::Info("RESULT JSON: {}",
                          result.is_discarded() ? std::string("(not JSON)") : result.dump());
        FriendInfo player;
        // A reply that is not JSON fails here too, because Init accepts only an object.
        if (player.Init(result)) {
            _socialController.SetPlayerProfile(player);
        } else {
            engine::Log::Error("the player's profile has no id or name");
        }
    }
    engine::Log::Info("========== OnGetPlayerProfile END ==========");
}

void FacebookController::GetAppRequests() {
    engine::Log::Info("FBCommunicator GetAppRequests");
    SendAuthorised(engine::HttpRequest::Get("/me/apprequests"),
                   [this](const engine::HttpReply& reply) { OnGetAppRequests(reply); });
}

void FacebookController::OnGetAppRequests(const engine::HttpReply& reply) {
    engine::Log::Info("========== OnGetAppRequests START ==========");
    engine::Log::Info("FB Communicator On Get App Requests start");
    if (!reply.IsSuccess()) {
        engine::Log::Error("result = null or result = canceled ({})", reply.Describe());
        return;
    }
    // A successful reply without a body is no error, but it holds no list, so the controller is
    // not called.
    if (reply.body.empty()) {
        engine::Log::Info("FB Communicator On Get App Requests end");
        engine::Log::Info("========== OnGetAppRequests END 2 ==========");
        return;
    }
    engine::Log::Info("raw result = {}", reply.body);
    // Covers the case in which ParseAppRequests is not run at all.
    std::string problem = "the reply is not JSON";
    const nlohmann::json result = ParseReply(reply);
    const std::optional<AppRequests> requests =
        result.is_discarded() ? std::nullopt : ParseAppRequests(result, problem);
    if (!requests) {
        engine::Log::Error("app requests not read: {}", problem);
        return;
    }
    if (requests->skipped > 0) {
        engine::Log::Warn("{} app requests left out: no usable id or sender", requests->skipped);
    }
    // The pointer leads into a local that ends with this method, so it is good only for the length
    // of the call.
    _socialController.SetGifts(&requests->gifts);
    // Requests the parser marked for deletion are removed from the network here, without waiting
    // for the player to open anything.
    if (!requests->toDelete.empty()) {
        SendBatches(requests->toDelete, /*sendEmptyLast=*/false);
    }
    engine::Log::Info("========== OnGetAppRequests END 1 ==========");
}

void FacebookController::GetFriends() {
    SendAuthorised(engine::HttpRequest::Get("/me/friends?fields=id,name"),
                   [this](const engine::HttpReply& reply) { OnGetFriends(reply); });
}

void FacebookController::OnGetFriends(const engine::HttpReply& reply) {
    if (!Succeeded(reply, "the friends")) {
        return;
    }
    std::string problem = "the reply is not JSON";
    const nlohmann::json result = ParseReply(reply);
    const auto friends = result.is_discarded() ? std::nullopt : ParseFriends(result, problem);
    if (!friends) {
        engine::Log::Error("friends not read: {}", problem);
        return;
    }
    // Like the gifts, the list is a local lent for this call only. Any earlier failure returns
    // before this point, so the controller never gets a partly read reply.
    _socialController.SetFriends(&*friends);
}

void FacebookController::InviteFriend() {
    SendAuthorised(engine::HttpRequest::PostForm("/me/invitations", {{"link", _settings.facebookAppLink}}),
                   [](const engine::HttpReply& reply) { (void)Succeeded(reply, "the invitation"); });
}

// The index is not sent; the handler keeps it to tell the controller which like went through.
// After an error reply or a change of session the controller hears nothing.
void FacebookController::SendLike(int index) {
    SendAuthorised(engine::HttpRequest::PostForm("/me/apprequests", {{"message", "Like"}}),
                   [this, index](const engine::HttpReply& reply) {
                       // What the network answered is not looked at; that it answered is.
                       if (Succeeded(reply, "the like")) {
                           _socialController.SendLikeResult(index);
                       }
                   });
}

void FacebookController::SendGift(const std::vector<std::string>& ids) {
    std::string recipients;
    for (const std::string& id : ids) {
        // The comma goes before each id but the first: 12 and 34 become "12,34".
        recipients += (recipients.empty() ? "" : ",") + id;
    }
    SendAuthorised(engine::HttpRequest::PostForm("/me/apprequests",
                                                 {{"message", "Gift"}, {"to", recipients}, {"title", ""}}),
                   [](const engine::HttpReply& reply) { (void)Succeeded(reply, "the gift"); });
}

// Only deletes the requests that carried the gifts; no reward is given here. A gift with an
// unusable request id is logged and left out, and the others still go ahead.
void FacebookController::OpenGift(const std::vector<GiftInfo>& gifts) {
    std::vector<std::string> ids;
    for (const GiftInfo& gift : gifts) {
        if (IsGraphId(gift.RequestId)) {
            ids.push_back(gift.RequestId);
        } else {
            engine::Log::Error("a gift's request id is not an id; its request is not deleted");
        }
    }
    // Counts the gifts, not the usable ids: one gift with a bad id sends nothing, while two gifts
    // with one bad id still go as a batch holding the other.
    if (gifts.size() == 1) {
        if (!ids.empty()) {
            SendAuthorised(
                engine::HttpRequest::Delete("/" + ids.front()),
                [](const engine::HttpReply& reply) { (void)Succeeded(reply, "the gift's deletion"); });
        }
        return;
    }
    SendBatches(ids, /*sendEmptyLast=*/true);
}

void FacebookController::SendBatches(const std::vector<std::string>& ids, bool sendEmptyLast) {
    // Each batch is a request of its own, so one may fail while the rest succeed; a failure is
    // logged and not retried.
    for (std::string& batch : DeletionBatches(ids, _settings.batchRequestLimit, sendEmptyLast)) {
        SendAuthorised(
            engine::HttpRequest::PostForm("/", {{"batch", std::move(batch)}}),
            [](const engine::HttpReply& reply) { (void)Succeeded(reply, "a batch of deletions"); });
    }
}

// Works on this side only: nothing is sent to the network. Raising the session makes replies still
// under way go unheard, though their requests may already have taken effect.
void FacebookController::Logout() {
    if (!IsLogged()) {
        return;
    }
    _accessToken.clear();
    _userId.clear();
    ++_session;
    engine::Log::Info("========== LOGOUT ==========");
}

void FacebookController::SendAuthorised(engine::HttpRequest request, Handler handler) {
    if (!IsLogged()) {
        engine::Log::Warn("not logged in to the social network: nothing sent");
        return;
    }
    // The request was taken by value, so the token is added to this copy and the caller's object
    // never holds it.
    request.headers.emplace_back("Authorization", "Bearer " + _accessToken);
    _worker.Send(std::move(request),
                 [this, session = _session, handler = std::move(handler)](const engine::HttpReply& reply) {
                     // The number captured at sending is compared with the current one: a request
                     // sent in session 1 and answered after a logout, in session 2, never reaches
                     // its handler.
                     if (session == _session) {
                         handler(reply);
                     }
                 });
}

// Static, so handlers can use it without capturing the controller. Some call it only for the log
// line and cast the answer to void, as it is marked nodiscard.
bool FacebookController::Succeeded(const engine::HttpReply& reply, const char* what) {
    if (reply.IsSuccess()) {
        return true;
    }
    engine::Log::Error("the social network's request for {} failed: {}", what, reply.Describe());
    return false;
}

}  // namespace gravetap::services
