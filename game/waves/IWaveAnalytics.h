// What the wave generator reports to analytics: each newly generated wave. The analytics manager
// implements it.
#pragma once

namespace gravetap::waves {

class IWaveAnalytics {
public:
    virtual ~IWaveAnalytics() = default;

    /// Reported once per generated wave; a number not above the last one reported is ignored there.
    virtual void SendWaveStarted(int waveNumber) = 0;
};

}  // namespace gravetap::waves
