// What the ads manager reports to analytics: an ad watched to its end. The ads manager works
// without it (nothing is reported).
#pragma once

#include "game/shared/AdType.h"

namespace gravetap::services {

class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    virtual void SendAdShown(shared::AdType adType) = 0;
};

}  // namespace gravetap::services
