// Our ad network on a headless loop: loading for the authored time, a video that pays only when
// watched to its end, the panel and its countdown, failures, refusals, shutdown, and the worker
// thread reporting every event while the main thread waits.
#include "engine/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdRequest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ads/AdNetworkRig.h"

namespace gravetap::engine {
namespace {

using tests::AdNetworkRig;

// Plays ads on the rig by running frames, tapping the panel's buttons and comparing the names an
// EventLog has collected. A log connects to an ad's signals and notes the frame and thread of each
// event as it is raised. The fixture initialises the network and logs its rewarded video; tests
// that need an uninitialised network or a fresh one per run build their own rig. Time passes only
// through the rig's frames, so expected moments can be worked out as frame counts.
constexpr AdNetworkSettings Authored{.videoSeconds = 3, .loadSeconds = 0.5F, .failedLoads = 0};

/// Every event an ad raises, with the frame it was raised in and whether it came from another thread.
class EventLog {
public:
    // Equality covers all three fields, so comparing two logs also compares frames and threads,
    // not just the order of names.
    struct Entry {
        std::string event;
        std::int64_t frame;
        bool onWorker;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // The handlers are bound to this object, so the log must stay where it was built while the ad
    // can still raise events.
    EventLog(const AdNetworkRig& rig, RewardedVideoAd& video) : _rig(rig) {
        _connections = {video.Loaded().Connect<&EventLog::Loaded>(*this),
                        video.FailedToLoad().Connect<&EventLog::FailedToLoad>(*this),
                        video.Opening().Connect<&EventLog::Opening>(*this),
                        video.Started().Connect<&EventLog::Started>(*this),
                        video.Rewarded().Connect<&EventLog::Rewarded>(*this),
                        video.LeavingApplication().Connect<&EventLog::LeavingApplication>(*this),
                        video.Closed().Connect<&EventLog::Closed>(*this)};
    }
    // An interstitial is followed through three signals, so the other four places in the
    // connection array stay default-constructed.
    EventLog(const AdNetworkRig& rig, InterstitialAd& ad) : _rig(rig) {
        _connections = {ad.Loaded().Connect<&EventLog::Loaded>(*this),
                        ad.FailedToLoad().Connect<&EventLog::FailedToLoad>(*this),
                        ad.Closed().Connect<&EventLog::Closed>(*this)};
    }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : _entries) {
            names.push_back(entry.event);
        }
        return names;
    }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    // True for an empty log as well, so a test should check the names first.
    [[nodiscard]] bool AllOnWorker() const {
        for (const Entry& entry : _entries) {
            if (!entry.onWorker) {
                return false;
            }
        }
        return true;
    }

private:
    // Runs on whichever thread raises the event. There is no lock around the list: this relies on
    // the main thread waiting while the worker reports.
    void Add(const char* event) {
        _entries.push_back({event, _rig.Frame(), std::this_thread::get_id() != _mainThread});
    }
    void Loaded() { Add("loaded"); }
    void FailedToLoad() { Add("failed"); }
    void Opening() { Add("opening"); }
    void Started() { Add("started"); }
    void Rewarded() { Add("rewarded"); }
    void LeavingApplication() { Add("leaving"); }
    void Closed() { Add("closed"); }

    const AdNetworkRig& _rig;
    // Taken when the log is built, so a log must be created on the main thread for onWorker to
    // mean anything.
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<Entry> _entries;
    std::array<Connection, 7> _connections;
};

using Names = std::vector<std::string>;

class AdNetworkTest : public testing::Test {
protected:
    // The body runs after the members are built, so the log is already connected when the network
    // is initialised.
    explicit AdNetworkTest(const AdNetworkSettings& settings = Authored) : rig(settings) {
        rig.network.Initialize("test-app");
    }

    // Runs 30 frames, just enough for the half second of loading. The time comes from Authored and
    // not from the rig's own settings, so a derived fixture with a longer load time would return
    // from here too early.
    void LoadVideo() {
        video.Load(AdRequest{}, "test-rewarded");
        rig.RunSeconds(Authored.loadSeconds);
    }
    [[nodiscard]] std::string Countdown() const { return rig.network.Panel().Countdown().Text(); }
    [[nodiscard]] bool IsPanelOnScreen() const { return IsVisibleInUi(rig.network.Panel().Root()); }

    // The order of these members matters: video refers into the rig, and the log needs both when
    // it is built.
    AdNetworkRig rig;
    RewardedVideoAd& video = rig.network.RewardedVideo();
    EventLog log{rig, video};
};

TEST_F(AdNetworkTest, AVideoWatchedToItsEndPaysAndClosesWhenThePlayerClosesIt) {
    video.Load(AdRequest{}, "test-rewarded");
    // At 60 frames a second, half a second is 30 frames: after 29 the video must still be loading,
    // and the next one completes it.
    rig.RunFrames(29);
    EXPECT_FALSE(video.IsLoaded()) << "loading takes half a second";
    rig.RunFrames(1);
    ASSERT_TRUE(video.IsLoaded());
    EXPECT_EQ(log.Names(), (Names{"loaded"}));

    ASSERT_TRUE(video.Show());
    EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
    EXPECT_TRUE(IsPanelOnScreen());
    EXPECT_EQ(Countdown(), "3");
    rig.RunSeconds(1.0);
    EXPECT_EQ(Countdown(), "2");
    rig.RunSeconds(2.0);
    EXPECT_EQ(Countdown(), "0");
    // The reward comes when the three seconds are over, before the player has closed anything.
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started", "rewarded"}));

    rig.RunSeconds(10.0);
    EXPECT_TRUE(IsPanelOnScreen()) << "the panel waits for the player";
    ASSERT_TRUE(rig.Click(rig.network.Panel().CloseButton()));
    EXPECT_FALSE(IsPanelOnScreen());
    EXPECT_FALSE(video.IsShowing());
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_TRUE(log.AllOnWorker());
}

TEST_F(AdNetworkTest, ClosingEarlyRaisesClosedWithoutRewardedAndNothingComesLater) {
    LoadVideo();
    ASSERT_TRUE(video.Show());
    // Two of the three seconds have played when the panel is closed. The five seconds after that
    // go well past the moment the reward would have come.
    rig.RunSeconds(2.0);
    ASSERT_TRUE(rig.Click(rig.network.Panel().CloseButton()));
    rig.RunSeconds(5.0);
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started", "closed"}));
    EXPECT_FALSE(IsPanelOnScreen());
}

TEST_F(AdNetworkTest, TouchingTheVideoVisitsTheAdvertiserOnlyWhileItPlays) {
    LoadVideo();
    ASSERT_TRUE(video.Show());
    ASSERT_TRUE(rig.Click(rig.network.Panel().VideoButton()));
    rig.RunSeconds(3.0);
    // The result of this tap is left unchecked, since what matters is that the log shows a single
    // "leaving", from the tap made during play.
    rig.Click(rig.network.Panel().VideoButton());
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started", "leaving", "rewarded"}));
}

TEST_F(AdNetworkTest, RefusedRequestsChangeNothing) {
    EXPECT_FALSE(video.Show()) << "nothing loaded";
    video.Load(AdRequest{}, "test-rewarded");
    video.Load(AdRequest{}, "test-rewarded");
    // Twice the loading time, so a second load that ran alongside the first would have shown up in
    // the log by now.
    rig.RunSeconds(1.0);
    EXPECT_EQ(log.Names(), (Names{"loaded"})) << "a second load while one runs is ignored";

    const std::unique_ptr<InterstitialAd> interstitial = rig.network.CreateInterstitial("test-interstitial");
    interstitial->Load(AdRequest{});
    rig.RunSeconds(1.0);
    ASSERT_TRUE(video.Show());
    EXPECT_FALSE(interstitial->Show()) << "one ad on screen at a time";
    // A refused Show must not use up the loaded ad, so it can still be shown later.
    EXPECT_TRUE(interstitial->IsLoaded());
    video.Load(AdRequest{}, "test-rewarded");
    rig.RunSeconds(1.0);
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started"})) << "a showing video cannot load";
}

TEST(AdNetwork, LoadsBeforeInitialisationAreRefused) {
    // Builds its own rig because the fixture would have called Initialize.
    AdNetworkRig rig(Authored);
    RewardedVideoAd& video = rig.network.RewardedVideo();
    EventLog log(rig, video);
    video.Load(AdRequest{}, "test-rewarded");
    rig.RunSeconds(1.0);
    EXPECT_FALSE(video.IsLoaded());
    EXPECT_TRUE(log.Names().empty());
}

class AdNetworkFailingTest : public AdNetworkTest {
protected:
    // Differs from Authored only in failedLoads, so LoadVideo still waits the right time.
    AdNetworkFailingTest() : AdNetworkTest({.videoSeconds = 3, .loadSeconds = 0.5F, .failedLoads = 2}) {}
};

TEST_F(AdNetworkFailingTest, TheAuthoredNumberOfLoadsFailThenTheyLoad) {
    // Attempts 0 and 1 use up the two authored failures and attempt 2 loads. Each attempt runs
    // until its result is in, because a load asked for while another runs would be ignored.
    for (int attempt = 0; attempt < 3; ++attempt) {
        LoadVideo();
    }
    EXPECT_EQ(log.Names(), (Names{"failed", "failed", "loaded"}));
    EXPECT_TRUE(video.IsLoaded());
}

TEST_F(AdNetworkTest, AnInterstitialReportsLoadingAndClosingOnly) {
    const std::unique_ptr<InterstitialAd> interstitial = rig.network.CreateInterstitial("test-interstitial");
    EventLog interstitialLog(rig, *interstitial);
    interstitial->Load(AdRequest{});
    rig.RunSeconds(0.5);
    ASSERT_TRUE(interstitial->Show());
    // Lets the whole three seconds play, so a reward or start event sent to the wrong ad would
    // have reached one of the two logs.
    rig.RunSeconds(3.0);
    ASSERT_TRUE(rig.Click(rig.network.Panel().CloseButton()));
    EXPECT_EQ(interstitialLog.Names(), (Names{"loaded", "closed"}));
    EXPECT_TRUE(log.Names().empty()) << "the video saw nothing of it";
}

TEST_F(AdNetworkTest, ShutdownEndsTheShowAndReportsNothingMore) {
    LoadVideo();
    ASSERT_TRUE(video.Show());
    rig.network.Shutdown();
    EXPECT_FALSE(rig.network.IsInitialized());
    EXPECT_FALSE(IsPanelOnScreen());
    // With the panel hidden the event system no longer finds the button at its centre, so Click
    // returns false without sending a tap.
    EXPECT_FALSE(rig.Click(rig.network.Panel().CloseButton()));
    video.Load(AdRequest{}, "test-rewarded");
    rig.RunSeconds(5.0);
    EXPECT_EQ(log.Names(), (Names{"loaded", "opening", "started"}));
    // Shutting down a second time must be allowed.
    rig.network.Shutdown();
}

TEST_F(AdNetworkTest, AnInterstitialDestroyedWhileLoadingLeavesNothingBehind) {
    std::unique_ptr<InterstitialAd> interstitial = rig.network.CreateInterstitial("test-interstitial");
    interstitial->Load(AdRequest{});
    // Destroyed before any frame has run, so the load is still pending. The count below shows that
    // nothing of it stays in the scheduler to reach the destroyed ad.
    interstitial.reset();
    rig.RunSeconds(1.0);
    EXPECT_EQ(rig.scheduler.ScheduledCount(), 0U);
}

// The same requests on two networks give the same events in the same frames: the worker never
// decides when an event is seen.
TEST(AdNetwork, ARunRepeatsEventForEventAndFrameForFrame) {
    const auto run = [] {
        AdNetworkRig rig(Authored);
        rig.network.Initialize("test-app");
        RewardedVideoAd& video = rig.network.RewardedVideo();
        EventLog log(rig, video);
        for (int round = 0; round < 3; ++round) {
            video.Load(AdRequest{}, "test-rewarded");
            rig.RunSeconds(0.75);
            EXPECT_TRUE(video.Show());
            // Rounds 0 and 2 play past the three seconds and raise loaded, opening, started,
            // rewarded and closed. Round 1 is closed after 1.5 seconds and has no reward, so a run
            // gives 5 + 4 + 5 = 14 entries.
            rig.RunSeconds(round == 1 ? 1.5 : 3.5);
            EXPECT_TRUE(rig.Click(rig.network.Panel().CloseButton()));
            rig.RunFrames(1);
        }
        // The lambda returns by value, so the entries are copied out before the log and its rig
        // are destroyed.
        return log.Entries();
    };
    const std::vector<EventLog::Entry> first = run();
    EXPECT_EQ(first.size(), 14U);
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace gravetap::engine
