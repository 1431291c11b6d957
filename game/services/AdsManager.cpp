// The ads manager's table of provider reports, and the ads-off cheat that pays without a video.
#include "game/services/AdsManager.h"

#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "engine/time/IClock.h"
#include "game/services/AdmobAds.h"
#include "game/services/IAdsAnalytics.h"
#include "game/services/IAdsCheats.h"
#include "game/shared/Signals.h"

namespace gravetap::services {

// Stands between the game and the one ad provider it owns. Calls to show an ad pass through to the
// provider if there is one, and its reports come back through OnAdsCallback, which turns them into
// signals and analytics. The reports carry no ad type, so the type of the latest rewarded request
// is kept here and attached when the finish report arrives. Before Initialize and after Dispose,
// queries answer false and shows reach no provider.
AdsManager::AdsManager(const Services& services)
    : _services(services), _lastInterstitialShowTime(services.clock.UtcNow()) {}

AdsManager::~AdsManager() = default;

void AdsManager::Initialize() {
    engine::Log::Info("AdsManager Initialize");
    _interstitialCooldown = InterstitialCooldownSeconds;
    _lastInterstitialShowTime = _services.clock.UtcNow();
    // The provider keeps a reference to this manager, which owns it and so outlives it.
    _provider = std::make_unique<AdmobAds>(AdmobAds::Services{.buildConfig = _services.buildConfig,
                                                              .adsManager = *this,
                                                              .network = _services.network,
                                                              .mainThread = _services.mainThread,
                                                              .scheduler = _services.scheduler,
                                                              .platform = _services.platform});
    _provider->Init();
}

void AdsManager::Dispose() {
    engine::Log::Info("AdsManager Dispose");
    _provider.reset();
}

bool AdsManager::CanShowRewarded() const {
    return _provider != nullptr && _provider->CanShowRewarded();
}

void AdsManager::ShowRewarded(shared::AdType adType) {
    _lastAdType = adType;
    if (!AreAdsEnabled()) {
        engine::Log::Info("AdsManager ShowRewarded {0}", engine::EnumName(adType));
        // Takes the same path as a finished video, so analytics and the finish signal go out as
        // usual, but before this call returns and with no started signal.
        OnAdsCallback(AdCallback::RewardedFinished, true);
        return;
    }
    if (CanShowRewarded()) {
        _provider->ShowRewarded();
    }
}

bool AdsManager::CanShowInterstitial() const {
    return _provider != nullptr && _provider->CanShowInterstirial();
}

void AdsManager::ShowInterstitial() {
    if (_provider != nullptr) {
        _provider->ShowInterstitial();
    }
}

void AdsManager::TryShowInterstitial() {
    // A clock set back counts as no time passed.
    const double elapsed = (_services.clock.UtcNow() - _lastInterstitialShowTime).TotalSeconds();
    // With the 180 second cooldown, 179.9 returns here and exactly 180 goes on. ShowInterstitial
    // has no such check.
    if (elapsed < static_cast<double>(_interstitialCooldown) || _provider == nullptr) {
        return;
    }
    _provider->TryShowInterstitial();
}

void AdsManager::OnAdsCallback(AdCallback callback, bool isFinished) {
    engine::Log::Info("AdsManager OnAdsCallback {0}", engine::EnumName(callback));
    shared::Signals& signals = _services.signals;
    switch (callback) {
        case AdCallback::RewardedLoadSuccess:
            signals.Get<shared::RewardedAdLoadSuccessSignal>().Fire();
            return;
        case AdCallback::RewardedLoadFailed:
            signals.Get<shared::RewardedAdLoadFailedSignal>().Fire();
            return;
        case AdCallback::RewardedStarted:
            signals.Get<shared::RewardedAdStartedSignal>().Fire();
            return;
        case AdCallback::RewardedFinished:
            // A video closed early (`isFinished` false) is not sent to analytics, but the signal
            // still fires with false, so a listener learns the outcome.
            if (isFinished && _services.analytics != nullptr) {
                _services.analytics->SendAdShown(_lastAdType);
            }
            signals.Get<shared::RewardedAdFinishedSignal>().Fire(_lastAdType, isFinished);
            return;
        // Accepted without effect; leaving these cases out would make such reports throw below.
        case AdCallback::InterstitialLoadSuccess:
        case AdCallback::InterstitialLoadFailed:
        case AdCallback::InterstitialStarted:
            return;
        case AdCallback::InterstitialFinished:
            if (isFinished && _services.analytics != nullptr) {
                _services.analytics->SendAdShown(shared::AdType::Interstitial);
            }
            return;
        case AdCallback::LinkClicked:
            break;
    }
    // Reached by LinkClicked and by a number outside the enum. The switch has no default label, so
    // a compiler can warn when a new value is not handled.
    throw std::invalid_argument("AdsManager OnAdsCallback DEFAULT");
}

bool AdsManager::AreAdsEnabled() const {
    return _services.cheats == nullptr || _services.cheats->AdsEnabled();
}

}  // namespace gravetap::services
