// The network keeps a list of the ads it made so that shutting down can stop them all at once.
#include "engine/ads/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::engine {

// Joins the settings, one panel and one worker thread for the ads that share them. Ads enter and
// leave a list of plain pointers through Register and Unregister, and Shutdown walks that list.
// Report hands an event to the worker, so its handlers run there and not on the caller's thread.
AdNetwork::AdNetwork(const AdNetworkSettings& settings, const Services& services, std::string_view fontName)
    : _settings(settings), _scheduler(services.scheduler), _panel(services.scene, services.panelParent, fontName) {}

AdNetwork::~AdNetwork() {
    Shutdown();
}

void AdNetwork::Initialize(std::string_view appId) {
    if (IsInitialized()) {
        Log::Warn("AdNetwork: initialised already; \"{}\" is ignored", appId);
        return;
    }
    Log::Info("AdNetwork: initialised for \"{}\"", appId);
    _worker.Start();
}

void AdNetwork::Shutdown() {
    // Stop must leave _ads alone, since adding or erasing an entry here would upset the walk.
    for (FullScreenAd* ad : _ads) {
        ad->Stop();
    }
    _worker.Stop();
}

std::unique_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string unitId) {
    return std::make_unique<InterstitialAd>(*this, std::move(unitId));
}

void AdNetwork::Register(FullScreenAd& ad) {
    _ads.push_back(&ad);
}

void AdNetwork::Unregister(FullScreenAd& ad) noexcept {
    std::erase(_ads, &ad);
}

void AdNetwork::Report(Signal<>& event) {
    Signal<>* raised = &event;
    _worker.Run([raised] { raised->Fire(); });
}

}  // namespace gravetap::engine
