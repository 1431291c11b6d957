// Our ad network: rewarded videos and interstitials played in a panel over the game, with the load
// time, video length and failures authored in AdNetworkSettings. Events come from its own worker
// thread; every delay runs on the scheduler's unscaled clock (ads ignore the game's time scale), so
// a run on a manual clock repeats exactly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/AdPanel.h"
#include "engine/ads/AdWorker.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedVideoAd.h"

namespace gravetap::engine {

class Scene;
class Scheduler;
class Transform;

class AdNetwork {
public:
    struct Services {
        Scene& scene;
        /// The root of the canvas drawn over every other; the panel becomes its last child.
        Transform& panelParent;
        Scheduler& scheduler;
    };

    /// The scene and the scheduler must outlive the network; so must the network every ad it made.
    AdNetwork(const AdNetworkSettings& settings, const Services& services, std::string_view fontName);
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    ~AdNetwork();

    /// Starts the worker thread; loads are refused before. A second call is logged and ignored.
    void Initialize(std::string_view appId);
    /// Ends every load and show without events, closes the panel and joins the worker; afterwards
    /// nothing is reported. Harmless when not initialised.
    void Shutdown();
    [[nodiscard]] bool IsInitialized() const noexcept { return _worker.IsRunning(); }

    [[nodiscard]] RewardedVideoAd& RewardedVideo() noexcept { return _rewardedVideo; }
    [[nodiscard]] std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId);

    [[nodiscard]] const AdNetworkSettings& Settings() const noexcept { return _settings; }
    [[nodiscard]] const AdPanel& Panel() const noexcept { return _panel; }

private:
    friend class FullScreenAd;

    void Register(FullScreenAd& ad);
    void Unregister(FullScreenAd& ad) noexcept;
    [[nodiscard]] Scheduler& GetScheduler() const noexcept { return _scheduler; }
    [[nodiscard]] AdPanel& GetPanel() noexcept { return _panel; }
    /// Raises `event` on the worker and returns once its handlers have run.
    void Report(Signal<>& event);

    AdNetworkSettings _settings;
    Scheduler& _scheduler;
    std::vector<FullScreenAd*> _ads;
    AdWorker _worker;
    AdPanel _panel;
    RewardedVideoAd _rewardedVideo{*this};
};

}  // namespace gravetap::engine
