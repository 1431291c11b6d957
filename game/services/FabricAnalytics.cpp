// Event names come from the manager's table, so that every provider spells them alike.
#include "game/services/FabricAnalytics.h"

#include <string>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/config/AnalyticsSettings.h"
#include "game/services/AnalyticsManager.h"

namespace gravetap::services {

// Turns each report into an event, a name from the manager's table plus text attributes, and
// passes it through Send to the sinks. It keeps no record of what was sent; holding back repeats
// is the manager's work. The manager and settings are held by reference and must outlive it, which
// holds for the manager because it owns its providers.
FabricAnalytics::FabricAnalytics(const AnalyticsManager& analyticsManager,
                                 const config::AnalyticsSettings& settings,
                                 std::vector<IAnalyticsEventSink*> sinks)
    : _analyticsManager(analyticsManager), _settings(settings), _sinks(std::move(sinks)) {}

void FabricAnalytics::Init() {
    engine::Log::Info("FabricAnalytics Init START");
    engine::Log::Info("FabricAnalytics Init END");
}

void FabricAnalytics::SendTest() {
    Send({.name = _analyticsManager.Names.Test, .attributes = {}});
}

void FabricAnalytics::SendAdShown(shared::AdType adType) {
    const AnalyticsManager::EventNames& names = _analyticsManager.Names;
    // Interstitials have an event of their own and need no attribute; any other ad type is sent as
    // rewarded, with its name in adType.
    if (adType == shared::AdType::Interstitial) {
        Send({.name = names.AdShownInterstitial, .attributes = {}});
        return;
    }
    Send({.name = names.AdShownRewarded, .attributes = {{"adType", engine::EnumName(adType)}}});
}

void FabricAnalytics::SendWaveStarted(int waveNumber) {
    const AnalyticsManager::EventNames& names = _analyticsManager.Names;
    // The two checks are independent: with both limits at 10 or more, wave 10 sends both events
    // and wave 7 only the ordered one. A wave above both limits sends nothing.
    if (waveNumber % 5 == 0 && waveNumber <= _settings.FifthMaxWaveNumber) {
        engine::Log::Info("FabricAnalytics SendWaveStarted Fifth");
        Send({.name = names.WaveStartedFifth, .attributes = {{"Wave", std::to_string(waveNumber)}}});
    }
    if (waveNumber <= _settings.OrderedMaxWaveNumber) {
        engine::Log::Info("FabricAnalytics SendWaveStarted Ordered");
        Send({.name = names.WaveStartedOrdered, .attributes = {{"Wave", std::to_string(waveNumber)}}});
    }
}

void FabricAnalytics::SendCharacterUnlocked(shared::Character character) {
    engine::Log::Info("FabricAnalytics SendCharacterUnlocked");
    Send({.name = _analyticsManager.Names.CharacterPurchased,
          .attributes = {{"Character", engine::EnumName(character)}}});
}

void FabricAnalytics::Send(const AnalyticsEvent& event) {
    // Sinks are called in list order, and an empty list drops the event silently.
    for (IAnalyticsEventSink* sink : _sinks) {
        sink->Record(event);
    }
}

}  // namespace gravetap::services
