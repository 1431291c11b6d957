// One analytics service the game reports to; the analytics manager makes them from the build's
// switches and calls every one for each event it lets through.
#pragma once

#include "game/shared/AdType.h"
#include "game/shared/Character.h"

namespace gravetap::services {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Init() = 0;
    virtual void SendTest() = 0;
    virtual void SendAdShown(shared::AdType adType) = 0;
    virtual void SendWaveStarted(int waveNumber) = 0;
    virtual void SendCharacterUnlocked(shared::Character character) = 0;
};

}  // namespace gravetap::services
