// Replies arrive on the network's own time, not the simulated clock's: the order drains the main
// thread's queue (no frame runs) until every request has been answered or has timed out.
#include "app/drive/SocialOrders.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/SocialReport.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "game/config/OnlineSettings.h"
#include "game/root/GameInstaller.h"
#include "game/root/GameRuntime.h"
#include "game/services/SocialController.h"

namespace gravetap::app {

using nlohmann::ordered_json;

ordered_json SocialOrders::Social(const ordered_json& command) {
    services::SocialController& social = _game.GetSocialController();
    const std::string action = StringField(command, "action");
    // This runs before the action is recognised, so while logged out a misspelt action is refused
    // with the login message too.
    if (action != "login" && action != "logout" && !social.IsLogged()) {
        throw CommandError(fmt::format("\"{}\" needs a login first", action));
    }
    if (action == "login") {
        social.Login();
    } else if (action == "logout") {
        social.Logout();
    } else if (action == "like") {
        const double index = command.contains("index") ? NumberField(command, "index") : 0.0;
        // The range is tested first because casting a double that does not fit an int is
        // undefined; the cast then catches fractions: 2.5 becomes 2, differs, and is refused.
        if (index < 0 || index > 1000 || index != static_cast<int>(index)) {
            throw CommandError("index: expected a whole number from 0 to 1000");
        }
        social.SendLike(static_cast<int>(index));
    } else if (action == "gift") {
        if (command.contains("to")) {
            social.SendGift(StringField(command, "to"));
        } else {
            social.SendAllGifts();
        }
    } else if (action == "open") {
        if (command.contains("requestId")) {
            const std::string requestId = StringField(command, "requestId");
            const auto& gifts = social.Gifts();
            // The gift is looked up among those the controller holds now, so an id that is not in
            // that list is refused before anything is sent.
            const auto gift = std::ranges::find(gifts, requestId, &services::GiftInfo::RequestId);
            if (gift == gifts.end()) {
                throw CommandError(fmt::format("no unopened gift with the request id \"{}\"", requestId));
            }
            social.OpenGift(*gift);
        } else {
            social.OpenAllGifts();
        }
    } else if (action == "invite") {
        social.InviteFriend();
    } else {
        throw CommandError(fmt::format("unknown action \"{}\"", action));
    }
    // Refused orders have thrown by now, so only an accepted one waits. Running out of time raises
    // no error: the reply then describes the state as it stands.
    AwaitReplies();
    return ordered_json{{"social", DescribeSocial(social)}};
}

void SocialOrders::AwaitReplies() {
    // A login is followed by three more requests, each bounded by the timeout; a little over that.
    constexpr double Requests = 5.0;
    const services::SocialController& social = _game.GetSocialController();
    // With a timeout of 10 seconds the whole wait is at most about 50 seconds.
    const auto wait = std::chrono::duration<double>(
        Requests * static_cast<double>(_game.GetOnlineSettings().socialNetwork.timeoutSeconds));
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + wait;
    engine::MainThreadDispatcher& mainThread = _game.Runtime().MainThread();
    // Replies already queued are run first, so an order that leaves nothing pending returns
    // without sleeping.
    mainThread.Drain();
    while (social.Connection().PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // A reply run here may start a further request, so the pending count is read again after
        // each drain.
        mainThread.Drain();
    }
}

}  // namespace gravetap::app
