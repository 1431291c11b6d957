// Reports a handful of game events to every analytics provider the build enables: ads shown,
// milestone waves and each defender's first hire. It remembers (file "analytics.json") the highest
// wave and the defenders already reported, so that each milestone is reported once per player.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/combat/ICharacterAnalytics.h"
#include "game/save/SavableCollection.h"
#include "game/services/IAdsAnalytics.h"
#include "game/services/IAnalyticsEventSink.h"
#include "game/services/IAnalyticsProvider.h"
#include "game/shared/Character.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/waves/IWaveAnalytics.h"

namespace gravetap::config {
struct BuildConfig;
}

namespace gravetap::services {

class AnalyticsManager final : public save::SavableCollection,
                               public shared::IInitializable,
                               public shared::IDisposable,
                               public IAdsAnalytics,
                               public combat::ICharacterAnalytics,
                               public waves::IWaveAnalytics {
public:
    static constexpr const char* SaveFileName = "analytics.json";

    struct EventNames {
        const char* Test = "Test";
        const char* AdShownRewarded = "Ad_Shown_Rewarded";
        const char* AdShownInterstitial = "Ad_Shown_Interstitial";
        const char* WaveStartedFifth = "Wave_Started_Fifth";
        const char* WaveStartedOrdered = "Wave_Started_Ordered";
        const char* CharacterPurchased = "Character_Unlocked";
    };

    struct Services {
        const engine::PersistentStorage& storage;
        const config::BuildConfig& buildConfig;
        /// Where the providers' events go (the events file, the collector); not owned.
        std::vector<IAnalyticsEventSink*> sinks;
    };

    explicit AnalyticsManager(Services services);

    /// Makes the providers, then loads the save file.
    void Initialize() override;
    void Dispose() override;
    /// Makes one provider per bit of the build's usingAnalytics; forgets what was reported.
    void Init();

    void SendTest();
    void SendAdShown(shared::AdType adType) override;
    /// Only a wave above the highest one reported goes to the providers.
    void SendWaveStarted(int waveNumber) override;
    /// Only a defender's first hire goes to the providers.
    void SendCharacterUnlocked(shared::Character character) override;

    [[nodiscard]] nlohmann::json Serialize() const override;

    [[nodiscard]] int ReportedWave() const noexcept { return _waveNumber; }
    [[nodiscard]] const std::vector<shared::Character>& ReportedCharacters() const noexcept {
        return _characters;
    }
    [[nodiscard]] std::size_t ProviderCount() const noexcept { return _providers.size(); }

    EventNames Names;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    /// Writes the file at once: a report is made once, and a crash before the next save must not
    /// make it again.
    void Remember();

    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
    int _waveNumber = 0;
    std::vector<shared::Character> _characters;
    const config::BuildConfig& _buildConfig;
    std::vector<IAnalyticsEventSink*> _sinks;
};

}  // namespace gravetap::services
