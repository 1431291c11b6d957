// An interstitial for one ad unit: the game makes a new one for every load and shows it in the
// same panel as the videos; it pays nothing, so it reports only loading and closing.
#pragma once

#include <string>
#include <utility>

#include "engine/ads/FullScreenAd.h"

namespace gravetap::engine {

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, "interstitial"), _unitId(std::move(unitId)) {}

    void Load(const AdRequest& request) { FullScreenAd::Load(request, _unitId); }

    using FullScreenAd::Closed;
    using FullScreenAd::FailedToLoad;
    using FullScreenAd::Loaded;

private:
    std::string _unitId;
};

}  // namespace gravetap::engine
