// Every network event is handed to the main thread before anything is touched; there, events of a
// load not asked for or of a video not on screen (late, twice, stray) are logged and ignored, so a
// video's outcome is reported exactly once.
#include "game/services/AdmobAds.h"

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdRequest.h"
#include "engine/logging/Log.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "game/config/BuildConfig.h"
#include "game/services/AdsManager.h"

namespace gravetap::services {

// Runs each ad through a cycle held in flags and schedule handles: a request waits out a delay, a
// load starts, and its outcome frees the request; after a show closes, the next request begins.
// Network signals only post a handler to the main thread, so the flags need no lock as long as the
// other methods are called there too. Handlers first check the state that makes their event due.
// Init must come before any load, because it copies the ids and the delay and finds the video
// object.
AdmobAds::AdmobAds(const Services& services)
    : _buildConfig(services.buildConfig),
      _adsManager(services.adsManager),
      _network(services.network),
      _mainThread(services.mainThread),
      _scheduler(services.scheduler),
      _platform(services.platform) {}

// The waiting lambdas hold a raw `this`, so both must leave the scheduler before the object dies.
// `_self` is the last member and is destroyed first, which expires the weak pointers in posted
// callbacks; the connections then go before the interstitial they listen to.
AdmobAds::~AdmobAds() {
    _scheduler.Cancel(_rewardedRequester);
    _scheduler.Cancel(_interstitialRequester);
}

void AdmobAds::Init() {
    // The video pointer doubles as the initialised mark, so a second call leaves ids, connections
    // and requests as they are.
    if (_rewardedBasedVideo != nullptr) {
        engine::Log::Warn("AdmobAds Init: initialised already");
        return;
    }
    const config::AdmobAdsIdContainer& ids =
        _buildConfig.admobAds.GetIdsContainer(_buildConfig.isLiveBuild, _platform);
    _appId = ids.AppId;
    _bannerId = ids.BannerId;
    _interstitialId = ids.InterstitialId;
    _rewardedId = ids.RewardedVideoId;
    _adRequestDelay = _buildConfig.admobAds.adRequestDelay;

    _network.Initialize(_appId);
    _rewardedBasedVideo = &_network.RewardedVideo();
    engine::RewardedVideoAd& video = *_rewardedBasedVideo;
    _videoConnections = {
        video.Loaded().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdLoaded>>(*this),
        video.FailedToLoad().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdFailedToLoad>>(
            *this),
        video.Opening().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdOpening>>(*this),
        video.Started().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdStarted>>(*this),
        video.Rewarded().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdRewarded>>(*this),
        video.LeavingApplication()
            .Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdLeavingApplication>>(*this),
        video.Closed().Connect<&AdmobAds::PassToMainThread<&AdmobAds::RewardBasedVideoOnOnAdClosed>>(*this),
    };

    // Last, because the delayed loads use the ids and dereference the video pointer without a
    // check.
    RequestRewarded();
    RequestInterstitial();
}

// ---- requests -------------------------------------------------------------------------------------

void AdmobAds::RequestRewarded() {
    // The handle stays set from scheduling until the load's outcome, not just during the delay, so
    // a second call in that time returns here. Whoever wants a new request must clear the handle
    // and both flags first.
    if (IsRewardedRequestPending() || _isRequestingVideo || _rewardedLoaded) {
        engine::Log::Info("AdmobAds RequestRewarded RETURN");
        return;
    }
    engine::Log::Info("AdmobAds RequestRewarded PROCESS");
    _rewardedRequester =
        _scheduler.Delay(_adRequestDelay, [this] { LoadRewarded(); }, engine::SchedulerClock::Unscaled);
}

void AdmobAds::LoadRewarded() {
    _isRequestingVideo = true;
    _rewardedBasedVideo->Load(engine::AdRequest{}, _rewardedId);
}

void AdmobAds::RequestInterstitial() {
    // There is no separate loading flag for the interstitial: the handle stays set after the delay
    // has run, and the outcome handlers read an empty handle as no load awaited.
    if (_interstitialRequester != engine::ScheduleHandle{} || _interstitialLoaded) {
        return;
    }
    _interstitialRequester =
        _scheduler.Delay(_adRequestDelay, [this] { LoadInterstitial(); }, engine::SchedulerClock::Unscaled);
}

void AdmobAds::LoadInterstitial() {
    // The old object's events end before it does.
    for (engine::Connection& connection : _interstitialConnections) {
        connection.Disconnect();
    }
    _interstitialAd = _network.CreateInterstitial(_interstitialId);
    engine::InterstitialAd& ad = *_interstitialAd;
    _interstitialConnections = {
        ad.Loaded().Connect<&AdmobAds::PassToMainThread<&AdmobAds::InterstitialAdOnOnAdLoaded>>(*this),
        ad.FailedToLoad().Connect<&AdmobAds::PassToMainThread<&AdmobAds::InterstitialAdOnOnAdFailedToLoad>>(*this),
        ad.Closed().Connect<&AdmobAds::PassToMainThread<&AdmobAds::InterstitialAdOnOnAdClosed>>(*this),
    };
    // Starts only once the three connections stand, so even an early outcome finds its handler.
    ad.Load(engine::AdRequest{});
}

// ---- showing ---------------------------------------------------------------------------------------

bool AdmobAds::CanShowRewarded() const {
    // Asks the network's object, not `_rewardedLoaded`, which changes only when the main thread
    // handles the event.
    return _rewardedBasedVideo != nullptr && _rewardedBasedVideo->IsLoaded();
}

void AdmobAds::ShowRewarded() {
    if (_rewardedBasedVideo == nullptr || !_rewardedBasedVideo->Show()) {
        return;
    }
    // Set after Show() succeeds, yet in time for the video's events, since those wait in the
    // dispatcher until the main thread drains it. A refused show leaves the flags as they were.
    _isShowingVideo = true;
    _isRequestingVideo = false;
    _adsManager.OnAdsCallback(AdCallback::RewardedStarted, false);
}

bool AdmobAds::CanShowInterstirial() const {
    return _interstitialAd != nullptr && _interstitialAd->IsLoaded();
}

void AdmobAds::ShowInterstitial() {
    if (_interstitialAd != nullptr && _interstitialAd->Show()) {
        // Lets the close handler through; a show that fails leaves it as it was.
        _isShowingInterstitial = true;
    }
}

void AdmobAds::TryShowInterstitial() {
    if (CanShowInterstirial()) {
        ShowInterstitial();
    }
}

// ---- network events, on the main thread -----------------------------------------------------------

template <AdmobAds::Handler OnMainThread>
void AdmobAds::PassToMainThread() {
    // The lock keeps only the shared pointer cell alive, not the provider, so the provider must be
    // destroyed on the main thread and not while a handler runs.
    _mainThread.Post([self = std::weak_ptr<AdmobAds*>(_self)] {
        if (const std::shared_ptr<AdmobAds*> provider = self.lock()) {
            ((*provider)->*OnMainThread)();
        }
    });
}

// The caller passes the flag for its event: a load outcome needs a load in progress, the rest need
// a video on screen.
bool AdmobAds::IsVideoEventExpected(bool expected, const char* event) const {
    if (!expected) {
        engine::Log::Warn("AdmobAds {}: no video is loading or on screen; ignored", event);
    }
    return expected;
}

void AdmobAds::RewardBasedVideoOnOnAdLoaded() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdLoaded");
    if (!IsVideoEventExpected(_isRequestingVideo, "RewardBasedVideoOnOnAdLoaded")) {
        return;
    }
    // Cleared before reporting, so a second load event is rejected. The empty handle frees the
    // request slot, while `_rewardedLoaded` still blocks a new request until the video closes.
    _isRequestingVideo = false;
    _rewardedRequester = {};
    _rewardedLoaded = true;
    _adsManager.OnAdsCallback(AdCallback::RewardedLoadSuccess, false);
}

void AdmobAds::RewardBasedVideoOnOnAdFailedToLoad() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdFailedToLoad");
    if (!IsVideoEventExpected(_isRequestingVideo, "RewardBasedVideoOnOnAdFailedToLoad")) {
        return;
    }
    // All three must be reset before the request below, or its guard would return and the retries
    // would end. Each failure waits the full delay again, with no limit on attempts.
    _isRequestingVideo = false;
    _rewardedRequester = {};
    _rewardedLoaded = false;
    _adsManager.OnAdsCallback(AdCallback::RewardedLoadFailed, false);
    RequestRewarded();
}

void AdmobAds::RewardBasedVideoOnOnAdOpening() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdOpening");
    if (!IsVideoEventExpected(_isShowingVideo, "RewardBasedVideoOnOnAdOpening")) {
        return;
    }
    // Closing does not reset the reward, so the next video must. After a rewarded one, the next
    // starts at false here, and closing it early reports false instead of the old true.
    _videoRewarded = false;
    _isRequestingVideo = false;
    if (_platform != engine::RuntimePlatform::Android && _platform != engine::RuntimePlatform::Editor) {
        _adsManager.OnAdsCallback(AdCallback::RewardedStarted, false);
    }
}

void AdmobAds::RewardBasedVideoOnOnAdStarted() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdStarted");
    if (!IsVideoEventExpected(_isShowingVideo, "RewardBasedVideoOnOnAdStarted")) {
        return;
    }
    _videoRewarded = false;
    _isRequestingVideo = false;
}

void AdmobAds::RewardBasedVideoOnOnAdRewarded() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdRewarded");
    if (!IsVideoEventExpected(_isShowingVideo, "RewardBasedVideoOnOnAdRewarded")) {
        return;
    }
    _videoRewarded = true;
    _isRequestingVideo = false;
}

void AdmobAds::RewardBasedVideoOnOnAdLeavingApplication() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdLeavingApplication");
    if (!IsVideoEventExpected(_isShowingVideo, "RewardBasedVideoOnOnAdLeavingApplication")) {
        return;
    }
    _isRequestingVideo = false;
    _videoRewarded = false;
    _rewardedRequester = {};
}

void AdmobAds::RewardBasedVideoOnOnAdClosed() {
    engine::Log::Info("AdmobAds RewardBasedVideoOnOnAdClosed");
    if (!IsVideoEventExpected(_isShowingVideo, "RewardBasedVideoOnOnAdClosed")) {
        return;
    }
    // Clearing this rejects a second close; clearing the loaded flag lets the request at the end
    // pass its guard.
    _isShowingVideo = false;
    _isRequestingVideo = false;
    _rewardedLoaded = false;
    _adsManager.OnAdsCallback(AdCallback::RewardedFinished, _videoRewarded);
    RequestRewarded();
}

void AdmobAds::InterstitialAdOnOnAdLoaded() {
    engine::Log::Info("AdmobAds InterstitialAdOnOnAdLoaded");
    if (_interstitialRequester == engine::ScheduleHandle{}) {
        return;
    }
    _interstitialRequester = {};
    _interstitialLoaded = true;
}

void AdmobAds::InterstitialAdOnOnAdFailedToLoad() {
    if (_interstitialRequester == engine::ScheduleHandle{}) {
        return;
    }
    _interstitialRequester = {};
    _interstitialLoaded = false;
}

void AdmobAds::InterstitialAdOnOnAdClosed() {
    if (!_isShowingInterstitial) {
        return;
    }
    _isShowingInterstitial = false;
    _interstitialRequester = {};
    // Must be false before the request below, which would otherwise return at once.
    _interstitialLoaded = false;
    RequestInterstitial();
}

}  // namespace gravetap::services
