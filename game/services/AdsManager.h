// The service the windows call for advertisements: rewarded videos that pay for boosts and the
// interstitial (supported, shown by no window). It makes the provider at initialisation and turns
// the provider's reports into the game's ad signals and analytics.
#pragma once

#include <memory>

#include "engine/platform/RuntimePlatform.h"
#include "engine/time/DateTime.h"
#include "game/services/AdCallback.h"
#include "game/services/IAdsProvider.h"
#include "game/shared/AdType.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"

namespace gravetap::config {
struct BuildConfig;
}
namespace gravetap::engine {
class AdNetwork;
class IClock;
class MainThreadDispatcher;
class Scheduler;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}

namespace gravetap::services {

class IAdsAnalytics;
class IAdsCheats;

class AdsManager final : public shared::IInitializable, public shared::IDisposable {
public:
    static constexpr float InterstitialCooldownSeconds = 180.0F;

    struct Services {
        const config::BuildConfig& buildConfig;
        const engine::IClock& clock;
        shared::Signals& signals;
        engine::AdNetwork& network;
        /// Where the provider hands the network's events; the main thread drains it once a frame.
        engine::MainThreadDispatcher& mainThread;
        engine::Scheduler& scheduler;
        /// Picks the advertising identifiers; the desktop counts as neither phone.
        engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
        /// Null: nothing is reported.
        IAdsAnalytics* analytics = nullptr;
        /// Null: ads are on.
        const IAdsCheats* cheats = nullptr;
    };

    explicit AdsManager(const Services& services);
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
    ~AdsManager() override;

    /// Starts the cooldown and makes and starts the provider.
    void Initialize() override;
    /// Ends the provider: nothing the network reports afterwards reaches the game.
    void Dispose() override;

    [[nodiscard]] bool CanShowRewarded() const;
    /// Shows a video for `adType`; with ads switched off it pays at once. Without a video ready
    /// nothing happens.
    void ShowRewarded(shared::AdType adType);
    [[nodiscard]] bool CanShowInterstitial() const;
    void ShowInterstitial();
    /// Shows a loaded interstitial, but not before the cooldown since initialisation has passed.
    void TryShowInterstitial();

    /// The provider's report; LinkClicked and unknown values throw std::invalid_argument.
    void OnAdsCallback(AdCallback callback, bool isFinished);

    /// Null before Initialize and after Dispose.
    [[nodiscard]] const IAdsProvider* Provider() const noexcept { return _provider.get(); }
    /// False when the cheats switch ads off: a request then pays at once, without a video.
    [[nodiscard]] bool AreAdsEnabled() const;

private:

    Services _services;
    std::unique_ptr<IAdsProvider> _provider;
    float _interstitialCooldown = 0.0F;
    engine::DateTime _lastInterstitialShowTime;
    shared::AdType _lastAdType = shared::AdType::Interstitial;
};

}  // namespace gravetap::services
