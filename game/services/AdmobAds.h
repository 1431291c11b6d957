// The game's advertising provider over our ad network: it keeps one rewarded video and one
// interstitial loaded, asking again a request delay after each use or failure, and reports to the
// ads manager. The network's events arrive on its worker thread and are handled on the main thread.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/platform/RuntimePlatform.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/services/IAdsProvider.h"

namespace gravetap::config {
struct BuildConfig;
}
namespace gravetap::engine {
class AdNetwork;
class InterstitialAd;
class MainThreadDispatcher;
class RewardedVideoAd;
}  // namespace gravetap::engine

namespace gravetap::services {

class AdsManager;

class AdmobAds final : public IAdsProvider {
public:
    struct Services {
        const config::BuildConfig& buildConfig;
        AdsManager& adsManager;
        engine::AdNetwork& network;
        /// Drained by the main thread once a frame.
        engine::MainThreadDispatcher& mainThread;
        engine::Scheduler& scheduler;
        engine::RuntimePlatform platform;
    };

    explicit AdmobAds(const Services& services);
    AdmobAds(const AdmobAds&) = delete;
    AdmobAds& operator=(const AdmobAds&) = delete;
    /// Cancels waiting requests and lets go of the network's events; events already handed to the
    /// main thread find the provider gone and do nothing.
    ~AdmobAds() override;

    void Init() override;
    [[nodiscard]] bool CanShowRewarded() const override;
    void ShowRewarded() override;
    [[nodiscard]] bool CanShowInterstirial() const override;
    void ShowInterstitial() override;
    void TryShowInterstitial() override;

    // ---- state, for tests and the state report ----------------------------------------------------
    [[nodiscard]] bool IsRewardedRequestPending() const noexcept { return _rewardedRequester != engine::ScheduleHandle{}; }
    [[nodiscard]] bool IsRequestingVideo() const noexcept { return _isRequestingVideo; }
    [[nodiscard]] bool IsRewardedLoaded() const noexcept { return _rewardedLoaded; }
    [[nodiscard]] bool IsInterstitialLoaded() const noexcept { return _interstitialLoaded; }
    [[nodiscard]] const std::string& RewardedId() const noexcept { return _rewardedId; }

private:
    using Handler = void (AdmobAds::*)();

    void RequestRewarded();
    void RequestInterstitial();
    void LoadRewarded();
    void LoadInterstitial();

    /// Network side (worker thread): each event only hands its handler to the main thread.
    template <Handler OnMainThread>
    void PassToMainThread();

    void RewardBasedVideoOnOnAdLoaded();
    void RewardBasedVideoOnOnAdFailedToLoad();
    void RewardBasedVideoOnOnAdOpening();
    void RewardBasedVideoOnOnAdStarted();
    void RewardBasedVideoOnOnAdRewarded();
    void RewardBasedVideoOnOnAdLeavingApplication();
    void RewardBasedVideoOnOnAdClosed();
    void InterstitialAdOnOnAdLoaded();
    void InterstitialAdOnOnAdFailedToLoad();
    void InterstitialAdOnOnAdClosed();

    /// Events of a video that is not on screen (twice, late, stray) are logged and ignored.
    [[nodiscard]] bool IsVideoEventExpected(bool expected, const char* event) const;

    const config::BuildConfig& _buildConfig;
    AdsManager& _adsManager;
    engine::AdNetwork& _network;
    engine::MainThreadDispatcher& _mainThread;
    engine::Scheduler& _scheduler;
    engine::RuntimePlatform _platform;

    std::string _appId;
    std::string _bannerId;
    std::string _interstitialId;
    std::string _rewardedId;
    engine::RewardedVideoAd* _rewardedBasedVideo = nullptr;
    std::unique_ptr<engine::InterstitialAd> _interstitialAd;
    float _adRequestDelay = 0.0F;
    engine::ScheduleHandle _rewardedRequester;
    engine::ScheduleHandle _interstitialRequester;
    bool _videoRewarded = false;
    bool _isRequestingVideo = false;
    bool _rewardedLoaded = false;
    bool _interstitialLoaded = false;
    /// Between a show and its close: the events that belong to a video on screen are expected.
    bool _isShowingVideo = false;
    bool _isShowingInterstitial = false;

    std::array<engine::Connection, 7> _videoConnections;
    std::array<engine::Connection, 3> _interstitialConnections;
    /// Callbacks handed to the main thread hold it weakly; it dies with the provider.
    std::shared_ptr<AdmobAds*> _self = std::make_shared<AdmobAds*>(this);
};

}  // namespace gravetap::services
