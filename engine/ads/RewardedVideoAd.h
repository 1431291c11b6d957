// The network's one rewarded video: watched to its end it raises rewarded, then closed when the
// player closes it; closed early it raises closed alone.
#pragma once

#include "engine/ads/FullScreenAd.h"

namespace gravetap::engine {

class RewardedVideoAd final : public FullScreenAd {
public:
    explicit RewardedVideoAd(AdNetwork& network) : FullScreenAd(network, "rewarded video") {}

    using FullScreenAd::Load;

    using FullScreenAd::Closed;
    using FullScreenAd::FailedToLoad;
    using FullScreenAd::LeavingApplication;
    using FullScreenAd::Loaded;
    using FullScreenAd::Opening;
    using FullScreenAd::Rewarded;
    using FullScreenAd::Started;
};

}  // namespace gravetap::engine
