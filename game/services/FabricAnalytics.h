// The analytics provider: turns the game's reports into named custom events with text attributes
// and hands them to every event sink.
#pragma once

#include <vector>

#include "game/services/IAnalyticsEventSink.h"
#include "game/services/IAnalyticsProvider.h"

namespace gravetap::config {
struct AnalyticsSettings;
}

namespace gravetap::services {

class AnalyticsManager;

class FabricAnalytics final : public IAnalyticsProvider {
public:
    FabricAnalytics(const AnalyticsManager& analyticsManager, const config::AnalyticsSettings& settings,
                    std::vector<IAnalyticsEventSink*> sinks);

    void Init() override;
    void SendTest() override;
    void SendAdShown(shared::AdType adType) override;
    /// Every fifth wave up to FifthMaxWaveNumber, and every wave up to OrderedMaxWaveNumber; a
    /// wave may give both events.
    void SendWaveStarted(int waveNumber) override;
    void SendCharacterUnlocked(shared::Character character) override;

private:
    void Send(const AnalyticsEvent& event);

    const AnalyticsManager& _analyticsManager;
    const config::AnalyticsSettings& _settings;
    std::vector<IAnalyticsEventSink*> _sinks;
};

}  // namespace gravetap::services
