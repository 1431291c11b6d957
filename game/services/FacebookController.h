// The connection to the social network's Graph-style HTTP API: login for an access token, the
// player's profile, friends and received app requests, likes, gifts and invitations sent as app
// requests, and received requests deleted (one by one or in batches). Requests run on the HTTP
// worker's thread; every handler runs on the main thread. The access token lives in memory only:
// it is never logged and never written, so each run logs in again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/http/HttpWorker.h"
#include "game/services/ISocial.h"

namespace gravetap::config {
struct OnlineSettings;
struct SocialSetting;
}  // namespace gravetap::config
namespace gravetap::engine {
class MainThreadDispatcher;
}

namespace gravetap::services {

class SocialController;

class FacebookController final : public ISocial {
public:
    FacebookController(SocialController& socialController, const config::SocialSetting& settings,
                       const config::OnlineSettings& online, engine::MainThreadDispatcher& mainThread);

    void Init() override;
    [[nodiscard]] bool IsLogged() const override { return !_accessToken.empty(); }
    void Login() override;
    void InviteFriend() override;
    void SendLike(int index) override;
    void SendGift(const std::vector<std::string>& ids) override;
    void OpenGift(const std::vector<GiftInfo>& gifts) override;
    void Logout() override;

    void GetPlayerProfile();
    void GetAppRequests();
    void GetFriends();

    [[nodiscard]] std::size_t PendingCount() const override { return _worker.PendingCount(); }

private:
    using Handler = std::function<void(const engine::HttpReply&)>;

    void OnLogin(const engine::HttpReply& reply);
    void OnGetPlayerProfile(const engine::HttpReply& reply);
    void OnGetAppRequests(const engine::HttpReply& reply);
    void OnGetFriends(const engine::HttpReply& reply);
    /// Sends with the access token; a reply that arrives after a logout (or a new login) is dropped.
    void SendAuthorised(engine::HttpRequest request, Handler handler);
    /// Logs what the request was for when its reply is an error; answers whether it succeeded.
    [[nodiscard]] static bool Succeeded(const engine::HttpReply& reply, const char* what);
    void SendBatches(const std::vector<std::string>& ids, bool sendEmptyLast);

    SocialController& _socialController;
    const config::SocialSetting& _settings;
    const config::OnlineSettings& _online;
    std::string _accessToken;
    std::string _userId;
    /// Grows at every login and logout, so that late replies of an earlier session are known.
    std::uint64_t _session = 0;
    bool _loggingIn = false;
    engine::HttpWorker _worker;
};

}  // namespace gravetap::services
