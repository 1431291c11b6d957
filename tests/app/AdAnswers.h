// A rewarded video answered as a player would: asked for once one has loaded, then watched to its
// end or closed early by a tap on the panel's Close button.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/drive/ScenePath.h"
#include "app/session/GameSession.h"
#include "engine/ui/RectLayout.h"
#include "game/root/GameInstaller.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/AdType.h"

namespace gravetap::tests {

/// `runFrame` runs one frame of 1/60 s of the game behind `session`.
class AdAnswers {
public:
    static constexpr double Frame = 1.0 / 60.0;
    /// Longer than the authored video.
    static constexpr double WatchSeconds = 6.0;

    AdAnswers(app::GameSession& session, std::function<void()> runFrame)
        : _session(session), _runFrame(std::move(runFrame)) {}

    /// Waits for a video, asks for the one of `boost` and leaves it on screen.
    void Request(shared::AdType boost) {
        root::GameInstaller& game = _session.Game();
        for (int frame = 0; frame < 1800 && !game.GetAdsManager().CanShowRewarded(); ++frame) {
            _runFrame();
        }
        ASSERT_TRUE(game.GetAdsManager().CanShowRewarded()) << "a video loads";
        game.GetRewardedBoosts().Request(boost);
    }

    void Watch(shared::AdType boost) {
        Request(boost);
        Run(WatchSeconds);
        TapClose();
    }

    void TapClose() {
        engine::SceneObject* close = app::FindByPath(_session.GetScene(), "AdsCanvas/AdPanel/Close");
        ASSERT_NE(close, nullptr);
        const glm::vec2 centre = engine::LayoutOf(*close).ScreenBounds().Center();
        _session.GetInput().TouchDown(0, centre);
        _session.GetInput().TouchUp(0, centre);
        Run(2 * Frame);
    }

    void Run(double seconds) {
        for (double ran = 0.0; ran < seconds; ran += Frame) {
            _runFrame();
        }
    }

private:
    app::GameSession& _session;
    std::function<void()> _runFrame;
};

}  // namespace gravetap::tests
