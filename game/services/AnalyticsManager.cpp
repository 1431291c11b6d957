// Providers are chosen by bit position of the build's switch: bit 0 is the only provider there
// is; any other bit set is a build error, logged and skipped.
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/logging/Log.h"
#include "game/config/BuildConfig.h"
#include "game/services/FabricAnalytics.h"
#include "game/shared/Helper.h"

namespace gravetap::services {

// Passes game events on to the analytics providers and holds back milestones already reported.
// Initialize builds the providers, then loads the recorded wave and defenders; each Send method
// loops over the providers. Waves and defenders are first checked against that record, then added
// to it and saved, while ads and the test event go out unrecorded. The build config is held by
// reference and the sinks as bare pointers, so both must outlive the manager.
AnalyticsManager::AnalyticsManager(Services services)
    : SavableCollection(services.storage, SaveFileName),
      _buildConfig(services.buildConfig),
      _sinks(std::move(services.sinks)) {}

void AnalyticsManager::Initialize() {
    // Init sets the wave back to 0, so it has to run before the load; the other way round the
    // saved wave would be lost and old waves reported again.
    Init();
    Deserialize();
}

void AnalyticsManager::Dispose() {
    engine::Log::Info("AnalyticsManager Dispose");
}

void AnalyticsManager::Init() {
    engine::Log::Info("AnalyticsManager Initialize");
    Names = EventNames{};
    _waveNumber = 0;
    _providers.clear();
    const auto bits = static_cast<std::uint32_t>(_buildConfig.usingAnalytics);
    // A value of 5 has bits 0 and 2 set, so it makes one provider and logs one error. The unsigned
    // shift keeps bit 31 well defined.
    for (unsigned bit = 0; bit < 32; ++bit) {
        if ((bits & (1U << bit)) == 0) {
            continue;
        }
        if (bit == 0) {
            auto provider = std::make_unique<FabricAnalytics>(*this, _buildConfig.analyticsSettings, _sinks);
            provider->Init();
            _providers.push_back(std::move(provider));
        } else {
            engine::Log::Error("AnalyticsManager Initialize DEFAULT");
        }
    }
}

void AnalyticsManager::SendTest() {
    for (const auto& provider : _providers) {
        provider->SendTest();
    }
}

void AnalyticsManager::SendAdShown(shared::AdType adType) {
    engine::Log::Info("AnalyticsManager SendAdShown");
    for (const auto& provider : _providers) {
        provider->SendAdShown(adType);
    }
}

void AnalyticsManager::SendWaveStarted(int waveNumber) {
    engine::Log::Info("AnalyticsManager SendWaveStarted");
    // With 7 recorded, a repeat of 7 or a fresh run from wave 1 stops here, and 8 goes through.
    if (waveNumber <= _waveNumber) {
        return;
    }
    engine::Log::Info("AnalyticsManager SendWaveStarted Process");
    _waveNumber = waveNumber;
    for (const auto& provider : _providers) {
        provider->SendWaveStarted(waveNumber);
    }
    Remember();
}

void AnalyticsManager::SendCharacterUnlocked(shared::Character character) {
    engine::Log::Info("AnalyticsManager SendCharacterUnlocked 1");
    if (std::ranges::find(_characters, character) != _characters.end()) {
        return;
    }
    _characters.push_back(character);
    engine::Log::Info("AnalyticsManager SendCharacterUnlocked 2");
    for (const auto& provider : _providers) {
        provider->SendCharacterUnlocked(character);
    }
    Remember();
}

void AnalyticsManager::Remember() {
    SetDirty(false);
    TryDump();
}

nlohmann::json AnalyticsManager::Serialize() const {
    // Made an array explicitly, so that with no defenders the file holds an empty list and not
    // null.
    nlohmann::json characters = nlohmann::json::array();
    for (const shared::Character character : _characters) {
        characters.push_back(engine::EnumName(character));
    }
    return nlohmann::json{{"waveNumber", _waveNumber}, {"characters", std::move(characters)}};
}

void AnalyticsManager::OnDeserialize(const nlohmann::json& saved) {
    // Both at and get throw on a missing member or a wrong type, so a bad file ends the reading
    // here.
    _waveNumber = saved.at("waveNumber").get<int>();
    _characters.clear();
    for (const auto& name : saved.at("characters")) {
        _characters.push_back(
            shared::Helper::ParseEnum(name.get<std::string>(), shared::Character::Hand, /*ignoreCase=*/true));
    }
}

}  // namespace gravetap::services
