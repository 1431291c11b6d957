// The ads manager and its provider over our ad network on a headless loop: videos that pay once,
// and only when watched to the end, the ads-off cheat, the interstitial cooldown, retries after a
// failed load, the error for unknown reports, stray network events, disposal, and repeatable runs.
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/UiTree.h"
#include "game/config/BuildConfig.h"
#include "game/services/AdmobAds.h"
#include "game/services/IAdsAnalytics.h"
#include "game/services/IAdsCheats.h"
#include "game/shared/Signals.h"
#include "tests/engine/ads/AdNetworkRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::services {
namespace {

using shared::AdType;
using Lines = std::vector<std::string>;

// Also written into the build by MakeBuild, so the waits worked out from it here match what the
// provider is told.
constexpr float RequestDelay = 2.0F;
constexpr engine::AdNetworkSettings Network{.videoSeconds = 3, .loadSeconds = 1.0F, .failedLoads = 0};
/// From asking for a video to having it: the request delay, then the load.
constexpr double SecondsToLoad = RequestDelay + 1.0;

// Each rewarded identifier is different, so a test can tell from the one in use which platform and
// which kind of build was picked.
config::BuildConfig MakeBuild(bool isLiveBuild) {
    config::BuildConfig build;
    build.isLiveBuild = isLiveBuild;
    build.admobAds.adRequestDelay = RequestDelay;
    build.admobAds._iosDev.AppId = "ios-dev-app";
    build.admobAds._iosDev.RewardedVideoId = "ios-dev-rewarded";
    build.admobAds._iosDev.InterstitialId = "ios-dev-interstitial";
    build.admobAds._iosProd.RewardedVideoId = "ios-prod-rewarded";
    build.admobAds._androidProd.RewardedVideoId = "android-prod-rewarded";
    return build;
}

// Keeps the reported types in order, so a test sees both whether an ad was reported and how often.
class RecordingAnalytics final : public IAdsAnalytics {
public:
    void SendAdShown(AdType adType) override { shown.push_back(adType); }
    std::vector<AdType> shown;
};

class SwitchableCheats final : public IAdsCheats {
public:
    [[nodiscard]] bool AdsEnabled() const override { return adsEnabled; }
    bool adsEnabled = true;
};

/// The four ad signals as "name@frame" lines.
class SignalLog {
public:
    // The handlers are bound to this very object, and the connections are kept as members beside
    // the lines they fill.
    SignalLog(shared::Signals& signals, const tests::AdNetworkRig& rig) : _rig(rig) {
        _connections = {
            signals.Get<shared::RewardedAdFinishedSignal>().Connect<&SignalLog::OnFinished>(*this),
            signals.Get<shared::RewardedAdLoadFailedSignal>().Connect<&SignalLog::OnLoadFailed>(*this),
            signals.Get<shared::RewardedAdLoadSuccessSignal>().Connect<&SignalLog::OnLoadSuccess>(*this),
            signals.Get<shared::RewardedAdStartedSignal>().Connect<&SignalLog::OnStarted>(*this),
        };
    }

    /// The lines without their frames.
    [[nodiscard]] Lines Names() const {
        Lines names;
        for (const std::string& line : lines) {
            // Cuts at the '@', so "finished Tank true@240" becomes "finished Tank true".
            names.push_back(line.substr(0, line.find('@')));
        }
        return names;
    }
    /// Unscaled seconds at which each load succeeded.
    std::vector<double> loadTimes;
    // Unscaled seconds at which each load failed.
    std::vector<double> failTimes;
    Lines lines;

private:
    void Add(const std::string& name) { lines.push_back(name + "@" + std::to_string(_rig.Frame())); }
    // Gives lines such as "finished Tank true", where the last word tells whether the ad paid.
    void OnFinished(AdType adType, bool isFinished) {
        Add(std::string("finished ") + std::string(engine::EnumName(adType)) + (isFinished ? " true" : " false"));
    }
    void OnLoadFailed() {
        failTimes.push_back(_rig.loop.Time().unscaledTime);
        Add("failed");
    }
    void OnLoadSuccess() {
        loadTimes.push_back(_rig.loop.Time().unscaledTime);
        Add("loaded");
    }
    void OnStarted() { Add("started"); }

    // Read for the frame number and the time whenever a signal arrives, so the rig has to outlive
    // the log; AdsServices declares it first for that.
    const tests::AdNetworkRig& _rig;
    std::array<engine::Connection, 4> _connections;
};

/// Everything the ads manager needs, as the game's runtime builds it.
struct AdsServices {
    // Without the optional services the manager gets null for analytics and cheats. Initialize
    // runs in the body, when the log is already connected, so no early signal is missed.
    explicit AdsServices(const engine::AdNetworkSettings& network = Network, bool isLiveBuild = false,
                         bool withOptionalServices = true)
        : rig(network),
          build(MakeBuild(isLiveBuild)),
          ads({.buildConfig = build,
               .clock = clock,
               .signals = *signals,
               .network = rig.network,
               .mainThread = rig.mainThread,
               .scheduler = rig.scheduler,
               .analytics = withOptionalServices ? &analytics : nullptr,
               .cheats = withOptionalServices ? &cheats : nullptr}) {
        ads.Initialize();
    }

    // The cast to a reference throws std::bad_cast if the provider is of another type, so a wrong
    // provider ends the test instead of giving a null.
    [[nodiscard]] const AdmobAds& Provider() const { return dynamic_cast<const AdmobAds&>(*ads.Provider()); }
    // The panel belongs to the network and shows videos and interstitials alike, so this answers
    // for both.
    [[nodiscard]] bool IsPanelOnScreen() const { return engine::IsVisibleInUi(rig.network.Panel().Root()); }
    bool ClickClose() { return rig.Click(rig.network.Panel().CloseButton()); }
    /// Shows a loaded video, lets it play `seconds` and closes it; the close is handled a frame later.
    void WatchVideo(AdType adType, double seconds) {
        // An assertion that fails in here leaves only this helper; the calling test goes on and
        // fails at its own checks as well.
        ASSERT_TRUE(ads.CanShowRewarded());
        ads.ShowRewarded(adType);
        rig.RunSeconds(seconds);
        ASSERT_TRUE(ClickClose());
        rig.RunFrames(1);
    }

    tests::AdNetworkRig rig;
    // Stands still until a test advances it, apart from the loop time that drives delays and
    // loads. The cooldown test can therefore jump minutes without running frames.
    engine::ManualClock clock{engine::DateTime::UnixEpoch()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::BuildConfig build;
    RecordingAnalytics analytics;
    SwitchableCheats cheats;
    SignalLog log{*signals, rig};
    // Declared last because it takes references and pointers to the members above: it is built
    // once they exist and destroyed before them.
    AdsManager ads;
};

class AdsManagerTest : public testing::Test {
protected:
    AdsServices s;
};

TEST_F(AdsManagerTest, WithAdsSwitchedOffARewardedAdPaysAtOnceWithoutAVideo) {
    // Switched off after Initialize, so the manager has to ask the cheats when the ad is shown. No
    // time has run either, so no video could have loaded.
    s.cheats.adsEnabled = false;
    const tests::LogCapture capture;
    s.ads.ShowRewarded(AdType::Tank);
    EXPECT_EQ(s.log.Names(), (Lines{"finished Tank true"}));
    EXPECT_EQ(s.analytics.shown, (std::vector<AdType>{AdType::Tank}));
    EXPECT_NE(capture.Text().find("AdsManager ShowRewarded Tank"), std::string::npos);
    EXPECT_FALSE(s.IsPanelOnScreen());
}

TEST_F(AdsManagerTest, AVideoClosedAfterItsRewardPaysOnceAndTheNextLoadsAfterTheRequestDelay) {
    // The load is due at 2 + 1 = 3 s; the extra 0.05 s leaves a few frames for its report to be
    // handled.
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    ASSERT_EQ(s.log.loadTimes.size(), 1U);
    // Time moves in whole frames, so the load may land up to a frame off; 1.5 frames at 60 a
    // second allow 0.025 s.
    EXPECT_NEAR(s.log.loadTimes[0], SecondsToLoad, 1.5 / 60.0);
    ASSERT_TRUE(s.ads.CanShowRewarded());

    s.ads.ShowRewarded(AdType::Night);
    EXPECT_TRUE(s.IsPanelOnScreen());
    // Four seconds for a video of three, so the reward has been given by the time of the close.
    s.rig.RunSeconds(Network.videoSeconds + 1.0);
    ASSERT_TRUE(s.ClickClose());
    // Taken before the frame that handles the close, which is why the check on the second load
    // below allows one more frame than the first.
    const double closedAt = s.rig.loop.Time().unscaledTime;
    s.rig.RunFrames(1);
    EXPECT_TRUE(s.Provider().IsRewardedRequestPending());
    EXPECT_FALSE(s.ads.CanShowRewarded());

    // The next video is due after 3 s; the other 5 s would bring out a second payment or a
    // needless extra load.
    s.rig.RunSeconds(SecondsToLoad + 5.0);
    // On a platform other than Android the opening reports the start a second time.
    EXPECT_EQ(s.log.Names(), (Lines{"loaded", "started", "started", "finished Night true", "loaded"}));
    EXPECT_EQ(s.analytics.shown, (std::vector<AdType>{AdType::Night}));
    ASSERT_EQ(s.log.loadTimes.size(), 2U);
    EXPECT_NEAR(s.log.loadTimes[1] - closedAt, SecondsToLoad, 2.5 / 60.0);
    EXPECT_TRUE(s.ads.CanShowRewarded());
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothing) {
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    // Two of the three seconds: the game is still told that the ad finished, with false, and
    // analytics hears nothing, since only a paid ad is reported.
    s.WatchVideo(AdType::HandDD, Network.videoSeconds - 1.0);
    EXPECT_EQ(s.log.Names(), (Lines{"loaded", "started", "started", "finished HandDD false"}));
    EXPECT_TRUE(s.analytics.shown.empty());
}

TEST_F(AdsManagerTest, WithoutAVideoReadyShowingDoesNothing) {
    // No time has run and the request delay alone takes 2 s, so there is no video to show yet.
    s.ads.ShowRewarded(AdType::Tank);
    s.rig.RunFrames(1);
    EXPECT_TRUE(s.log.Names().empty());
    EXPECT_FALSE(s.IsPanelOnScreen());
}

TEST_F(AdsManagerTest, TryShowInterstitialWaitsOutTheCooldownFromInitialisation) {
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    ASSERT_TRUE(s.ads.CanShowInterstitial());
    // One second short of the 180 s cooldown, with an interstitial loaded, so only the cooldown
    // can hold it back.
    s.clock.Advance(engine::TimeSpan::FromSeconds(179.0));
    s.ads.TryShowInterstitial();
    EXPECT_FALSE(s.IsPanelOnScreen()) << "179 s after initialisation";
    // Puts the clock at 179 - 3600 = -3421 s from initialisation; a negative wait must count as
    // not yet over.
    s.clock.Advance(engine::TimeSpan::FromSeconds(-3600.0));
    s.ads.TryShowInterstitial();
    EXPECT_FALSE(s.IsPanelOnScreen()) << "a clock set back";

    // -3421 + 3601 = 180 s from initialisation, the first moment tried at which the interstitial
    // may show.
    s.clock.Advance(engine::TimeSpan::FromSeconds(3601.0));
    s.ads.TryShowInterstitial();
    EXPECT_TRUE(s.IsPanelOnScreen());
    ASSERT_TRUE(s.ClickClose());
    s.rig.RunFrames(1);
    EXPECT_FALSE(s.ads.CanShowInterstitial());
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    EXPECT_TRUE(s.ads.CanShowInterstitial()) << "a closed interstitial is replaced";
    // The single "loaded" is the rewarded video's own; showing, closing and reloading the
    // interstitial must raise none of the rewarded signals.
    EXPECT_TRUE(s.log.Names() == (Lines{"loaded"})) << "the video saw nothing of it";
}

TEST(AdsManager, AFailedLoadIsRetriedAfterTheRequestDelay) {
    AdsServices s({.videoSeconds = 3, .loadSeconds = 1.0F, .failedLoads = 2});
    // Three attempts of 3 s each: failures at about 3 s and 6 s, and success at 9 s.
    s.rig.RunSeconds(3 * SecondsToLoad + 0.05);
    EXPECT_EQ(s.log.Names(), (Lines{"failed", "failed", "loaded"}));
    ASSERT_EQ(s.log.failTimes.size(), 2U);
    // A retry waits the request delay again before it loads, so the failures are 2 + 1 = 3 s
    // apart.
    EXPECT_NEAR(s.log.failTimes[1] - s.log.failTimes[0], SecondsToLoad, 1.5 / 60.0);
    EXPECT_TRUE(s.ads.CanShowRewarded());
}

TEST(AdsManager, UnknownReportsAreAnError) {
    AdsServices s;
    // One value the enum names but the manager does not handle, and one made from a bare number;
    // both must end in the same error.
    for (const AdCallback callback : {AdCallback::LinkClicked, static_cast<AdCallback>(42)}) {
        try {
            s.ads.OnAdsCallback(callback, true);
            ADD_FAILURE() << "accepted " << static_cast<int>(callback);
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "AdsManager OnAdsCallback DEFAULT");
        }
    }
    EXPECT_TRUE(s.log.Names().empty());
}

TEST(AdsManager, TheBuildPicksTheIdentifiers) {
    // The temporary services live until the end of the whole statement, so the provider is still
    // there while its identifier is compared.
    EXPECT_EQ(AdsServices(Network, false).Provider().RewardedId(), "ios-dev-rewarded");
    EXPECT_EQ(AdsServices(Network, true).Provider().RewardedId(), "ios-prod-rewarded");
}

TEST(AdsManager, WithoutAnalyticsOrCheatsAdsAreOnAndNothingIsReported) {
    AdsServices s(Network, false, false);
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    // The video is watched to its end, so the game is paid through the signal even with nobody to
    // report to.
    s.WatchVideo(AdType::Tank, Network.videoSeconds + 0.5);
    EXPECT_EQ(s.log.Names(), (Lines{"loaded", "started", "started", "finished Tank true"}));
}

// Events the network should not send, sent anyway: each changes nothing.
TEST(AdsManager, StrayVideoEventsChangeNothing) {
    using Fire = std::function<void(engine::RewardedVideoAd&)>;
    struct Case {
        const char* name;
        double watchSeconds;  // before the stray events, a video is watched this long and closed
        // Fired straight on the network's video object, past the panel and its close button.
        Fire stray;
        Lines expected;
    };
    // The expected lines are those of the watched video alone. After 3.5 s it has paid, and a
    // second close must not pay again; after 1 s it has not, and a late reward must not turn its
    // false into true or add another finish.
    const Case cases[] = {
        {"closed twice", Network.videoSeconds + 0.5, [](engine::RewardedVideoAd& video) { video.Closed().Fire(); },
         {"loaded", "started", "started", "finished Tank true"}},
        {"rewarded after an early close", 1.0,
         [](engine::RewardedVideoAd& video) {
             video.Rewarded().Fire();
             video.Closed().Fire();
         },
         {"loaded", "started", "started", "finished Tank false"}},
        {"a whole show nobody asked for", 1.0,
         [](engine::RewardedVideoAd& video) {
             video.Opening().Fire();
             video.Started().Fire();
             video.LeavingApplication().Fire();
             video.Rewarded().Fire();
             video.Closed().Fire();
         },
         {"loaded", "started", "started", "finished Tank false"}},
        {"loaded and failed with no load running", 1.0,
         [](engine::RewardedVideoAd& video) {
             video.Loaded().Fire();
             video.FailedToLoad().Fire();
         },
         {"loaded", "started", "started", "finished Tank false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsServices s;
        s.rig.RunSeconds(SecondsToLoad + 0.05);
        s.WatchVideo(AdType::Tank, c.watchSeconds);
        // WatchVideo has already run the frame that handles the real close, so these events arrive
        // with no show open and the next request waiting out its delay.
        c.stray(s.rig.network.RewardedVideo());
        // Events are handed to the main thread, so a frame has to pass before their effect, or
        // lack of one, can be seen.
        s.rig.RunFrames(1);
        EXPECT_EQ(s.log.Names(), c.expected);
        EXPECT_TRUE(s.Provider().IsRewardedRequestPending()) << "the next video is still on its way";
        // The request is pending but the load has not begun; a stray event that started or
        // cancelled it would show here or in the wait below.
        EXPECT_FALSE(s.Provider().IsRequestingVideo());
        s.rig.RunSeconds(SecondsToLoad + 0.05);
        EXPECT_TRUE(s.ads.CanShowRewarded());
    }
}

TEST_F(AdsManagerTest, NothingReachesTheGameAfterDispose) {
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    s.ads.ShowRewarded(AdType::Tank);
    s.rig.RunSeconds(Network.videoSeconds + 0.5);
    // The close is reported to the main thread but not yet handled when the manager goes.
    ASSERT_TRUE(s.ClickClose());
    // Drops the waiting close as well: the video ran 3.5 s and had earned its reward, yet no
    // "finished" may follow.
    s.ads.Dispose();
    // Long enough for the waiting close to be handled and for another video to load, if either
    // were still alive.
    s.rig.RunSeconds(SecondsToLoad + 0.05);
    EXPECT_EQ(s.log.Names(), (Lines{"loaded", "started", "started"}));
    EXPECT_TRUE(s.analytics.shown.empty());
    EXPECT_FALSE(s.ads.CanShowRewarded());
    EXPECT_EQ(s.rig.scheduler.ScheduledCount(), 0U) << "no request is left waiting";
}

// Two runs of the same play give the same signals in the same frames.
TEST(AdsManager, ARunRepeatsSignalForSignalAndFrameForFrame) {
    // Builds new services for each run, so nothing carries over from the first to the second.
    const auto play = [] {
        AdsServices s({.videoSeconds = 3, .loadSeconds = 1.0F, .failedLoads = 1});
        // The first load fails at about 3 s and the retry succeeds at about 6 s, hence two full
        // waits.
        s.rig.RunSeconds(2 * SecondsToLoad + 0.05);
        s.WatchVideo(AdType::Tank, 4.0);
        s.rig.RunSeconds(SecondsToLoad + 0.05);
        s.WatchVideo(AdType::Night, 1.0);
        s.rig.RunSeconds(SecondsToLoad + 0.05);
        return s.log.lines;
    };
    const Lines first = play();
    // One "failed", then "loaded", two "started" and a "finished" for each of two videos, and a
    // last "loaded": 1 + 4 + 4 + 1 = 10.
    EXPECT_EQ(first.size(), 10U);
    // Compares the full lines with their frame numbers, so a signal that came a frame earlier or
    // later would fail as well.
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace gravetap::services
