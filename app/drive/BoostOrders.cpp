// The boost is only paid once the video has been watched to its end (the ad command answers it), so
// the reply says whether a video is now on screen.
#include "app/drive/BoostOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/AdReport.h"
#include "app/drive/BoostReport.h"
#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/NightOrders.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
#include "game/root/GameInstaller.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/AdType.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using shared::AdType;

// Matches the exact enum name against the three ad types that pay for a boost, so "tank" in lower
// case is refused just like an unknown word.
AdType BoostField(const json& command) {
    const std::string name = StringField(command, "boost");
    for (const AdType boost : {AdType::Tank, AdType::HandDD, AdType::Night}) {
        if (engine::EnumName(boost) == name) {
            return boost;
        }
    }
    throw CommandError(fmt::format("unknown boost \"{}\": give \"Tank\", \"HandDD\" or \"Night\"", name));
}

}  // namespace

json BoostOrders::Boost(const json& command) {
    const AdType boost = BoostField(command);
    root::GameInstaller& game = _session.Game();
    bool paysWithoutVideo = false;
    if (boost == AdType::Night) {
        // No result is used here, so a refusal can only come as an exception, which leaves before
        // the request below.
        NightOrders(game).CheckOffered();
        // At zero or below the night needs no video, and the two video checks that follow are
        // skipped for it.
        paysWithoutVideo = NightLockSeconds(game.GetTimersManager()) <= 0.0;
    }
    if (!paysWithoutVideo) {
        if (ShowingAdPanel(_session) != nullptr) {
            throw CommandError("a video is already on screen; answer it with {\"cmd\":\"ad\",\"answer\":\"watch\"}");
        }
        const services::AdsManager& ads = game.GetAdsManager();
        // Readiness matters only while ads are enabled; with ads off the order goes on to the
        // request without a ready video.
        if (ads.AreAdsEnabled() && !ads.CanShowRewarded()) {
            throw CommandError("no video is ready yet; advance a few seconds");
        }
    }
    // The checks above must stay ahead of this call: a refusal thrown after it would answer an
    // order that has already been placed.
    game.GetRewardedBoosts().Request(boost);
    // Described after the request, so `showing` tells whether a video is on screen as a result.
    json reply{{"ad", DescribeAd(_session)}};
    if (boost == AdType::Night) {
        reply["night"] = DescribeNight(game);
    }
    return reply;
}

}  // namespace gravetap::app
