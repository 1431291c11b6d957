// With no tutorial yet every run counts as a resumed one whose state needs no repair: the offline
// progress runs, the next wave starts and there is no first-start window.
#include "game/root/GameController.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/logging/Log.h"
#include "engine/loop/GameTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/ICharacterRoster.h"
#include "game/config/GameConfig.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"
#include "game/shared/ResourceType.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/FPSShower.h"
#include "game/windows/FakeLoadingScreenWindow.h"
#include "game/windows/TimeTravelWindow.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::root {

using bignum::InfInt;
using shared::Character;
using engine::Log;

namespace {

constexpr std::string_view ExitTimeKey = "exitTime";
constexpr std::string_view NonUtcKey = "nonUtc";
/// Longer than any short form of a number, so that the offline log reuses one buffer.
constexpr std::size_t ShortTextCapacity = 64;

/// Whole seconds of `span`, rounded up, exactly (a double's seconds would round far times).
std::int64_t CeilingSeconds(engine::TimeSpan span) noexcept {
    const std::int64_t ticks = span.Ticks();
    std::int64_t seconds = ticks / engine::TimeSpan::TicksPerSecond;
    if (ticks % engine::TimeSpan::TicksPerSecond > 0) {
        ++seconds;
    }
    return seconds;
}

/// "[-][d.]hh:mm:ss.fff", as a duration reads in the log.
std::string DurationText(engine::TimeSpan span) {
    const bool negative = span < engine::TimeSpan::Zero();
    const engine::TimeSpan magnitude = negative ? -span : span;
    const std::string sign = negative ? "-" : "";
    if (magnitude.Days() > 0) {
        return fmt::format("{}{}.{:02}:{:02}:{:02}.{:03}", sign, magnitude.Days(), magnitude.Hours(),
                           magnitude.Minutes(), magnitude.Seconds(), magnitude.Milliseconds());
    }
    return fmt::format("{}{:02}:{:02}:{:02}.{:03}", sign, magnitude.Hours(), magnitude.Minutes(),
                       magnitude.Seconds(), magnitude.Milliseconds());
}

/// The short text costs more than the rest of a pass: it is made only when the line is written,
/// in `text`, whose capacity is kept.
void LogShort(std::string& text, spdlog::format_string_t<std::string_view> format, const InfInt& value) {
    if (!Log::Logger().should_log(spdlog::level::info)) {
        return;
    }
    text.clear();
    value.AppendShortString(text);
    Log::Info(format, std::string_view(text));
}

}  // namespace

GameController::GameController(const Services& services)
    : SavableMonoBehaviour(services.storage, std::string(FileName), false),
      _time(services.time),
      _fps(services.fps),
      _windowsManager(services.windowsManager),
      _zombieCollection(services.zombieCollection),
      _zombieManager(services.zombieManager),
      _gameConfig(services.gameConfig),
      _profileManager(services.profile),
      _clock(services.clock),
      _characterCollection(services.roster),
      _barricadesController(services.barricades),
      _nightManager(services.night),
      _timersManager(services.timers) {
    _logText.reserve(ShortTextCapacity);
    ReceiveFixedUpdate(true);
    ReceiveUpdate(true);
}

// ---- lifecycle ------------------------------------------------------------------------------------

void GameController::OnAwake() {
    _lastExitTime = engine::DateTime::MinValue();
}

void GameController::OnStart() {
    Log::Info("GameController OnStart");
    if (_characterCollection != nullptr) {
        _characterCollection->ManualStart();
    }
}

void GameController::LateStart() {
    Log::Info("GameController OnLateStart");
    ResumeWaves();
    _windowsManager.HideWindow<windows::FakeLoadingScreenWindow>();
}

// A failed offline calculation must not cost the run its wave, nor a run that cannot start leave
// the player behind the loading screen (or the time-travel window) for good.
void GameController::ResumeWaves() {
    try {
        if (_lastExitTime != engine::DateTime::MinValue()) {
            RecalculateWave();
        }
    } catch (const std::exception& error) {
        Log::Exception("GameController RecalculateWave", error);
    }
    try {
        _zombieManager.Start();
    } catch (const std::exception& error) {
        Log::Exception("GameController OnLateStart", error);
    }
}

void GameController::FixedUpdate() {
    if (_characterCollection != nullptr) {
        _characterCollection->OnFixedUpdate();
    }
    _zombieCollection.OnFixedUpdate();
}

void GameController::Update() {
    if (_characterCollection != nullptr) {
        _characterCollection->OnUpdate();
    }
    _fps.OnUpdate(_time.deltaTime, _time.timeScale);
}

void GameController::OnApplicationPause(bool paused) {
    Log::Info("GameController OnApplicationPause {0}", paused);
    if (paused) {
        SetDirty(true);
    }
}

void GameController::OnApplicationQuit() {
    SetDirty(true);
}

// ---- offline progress -----------------------------------------------------------------------------

void GameController::RecalculateWave() {
    Log::Info("!!!!!!!!!! GameController RecalculateWave START !!!!!!!!!!");
    if (_gameConfig.waveSettings.firstBossWaveNumber >= _zombieManager.WaveNumber) {
        Log::Info("Wave number <= first boss wave nubmer");
    } else if (!IsAnyDefenderHired()) {
        Log::Info("RecalculateWave character does not purchased");
    } else {
        const engine::TimeSpan diff = _clock.UtcNow() - _lastExitTime;
        Log::Info("now diff {0}", DurationText(diff));
        const std::int64_t seconds = CeilingSeconds(diff);
        _offline = InfInt(static_cast<long long>(seconds));
        Log::Info("diff in seconds = {0}", seconds);

        CollectDPS();
        LogShort(_logText, "dps = {0}", _dps);
        LogShort(_logText, "offline time on InfInt = {0}", _offline);
        if (_dps <= InfInt::Zero) {
            // The defenders hired cannot kill anything yet; without this every wave would pass for free.
            Log::Info("RecalculateWave dps is zero: no wave passed");
        } else {
            const int wave = _zombieManager.WaveNumber;
            _hp = _zombieManager.GetSavedZombiesHP();
            const int reached = PassOfflineWaves(wave);
            if (reached != wave) {
                Log::Info("UPDATING WAVE NUMBER AFTER OFFLINE");
                _zombieManager.UpdateAfterOffline(reached);
            }
        }
    }
    Log::Info("!!!!!!!!!! GameController RecalculateWave END !!!!!!!!!!");
}

bool GameController::IsAnyDefenderHired() const {
    return _characterCollection != nullptr &&
           (_characterCollection->GetPurchasedCharactersCount() > 0 ||
            _characterCollection->IsCharacterPurchased(Character::Tank) ||
            _characterCollection->IsCharacterPurchased(Character::Tankist));
}

void GameController::CollectDPS() {
    _dps = _characterCollection->GetDPS(Character::All);
    if (_characterCollection->IsCharacterPurchased(Character::Tankist)) {
        _dps.Add(_characterCollection->GetDPS(Character::Tankist));
    }
    if (_characterCollection->IsCharacterPurchased(Character::Tank)) {
        _dps.Add(_characterCollection->GetDPS(Character::Tank));
    }
}

int GameController::PassOfflineWaves(int wave) {
    const config::OfflineAndTimeTravelSettings& settings = _gameConfig.offlineAndTimeTravel;
    const InfInt& minKill = settings.MinKillTime();
    const InfInt& maxKill = settings.MaxKillTime();
    int passed = 0;
    while (_offline > InfInt::Zero) {
        Log::Info("====================");
        LogShort(_logText, "offline time left = {0}", _offline);
        Log::Info("wave = {0}", wave);
        LogShort(_logText, "wave hp = {0}", _hp);
        // The integer quotient in place: a new number every pass would allocate.
        _timeToKill.Set(_hp).Divide(_dps);
        LogShort(_logText, "time to kill = {0}", _timeToKill);
        if (_timeToKill > _offline || minKill > _offline) {
            Log::Info("timeToKill > offlineTime BREAK");
            break;
        }
        if (_timeToKill <= minKill) {
            Log::Info("substract Min Kill Time");
            _offline.SubStract(minKill);
        } else {
            Log::Info("substract Kill Time");
            _offline.SubStract(_timeToKill);
        }
        _profileManager.AddResource(shared::ResourceType::Gold, _hp);
        if (_timeToKill <= maxKill) {
            Log::Info("wave passed");
            ++wave;
            ++passed;
            // The generator's scratch number: copied before it computes again.
            _hp.Set(_zombieManager.CalculateWaveHP(wave));
        }
        if (passed >= settings.maxWavesToPass) {
            Log::Info("wavesPassed >= maxWavesToPass BREAK");
            break;
        }
    }
    return wave;
}

// ---- time travel ----------------------------------------------------------------------------------

void GameController::StartTimeTravel(engine::TimeSpan timeToTravel) {
    Log::Info("GameController StartTimeTravel {0}", DurationText(timeToTravel));
    if (_barricadesController != nullptr) {
        _barricadesController->EnableGodMode();
    }
    _zombieManager.OnStartTimeTravel();
    if (_windowsManager.GetWindow<windows::TimeTravelWindow>() != nullptr) {
        _windowsManager.ShowWindow<windows::TimeTravelWindow>(timeToTravel);
    } else {
        // Without the window nothing would apply the jump, and the locked waves would never start again.
        ApplyTimeTravel(timeToTravel);
    }
}

void GameController::ApplyTimeTravel(engine::TimeSpan timeToTravel) {
    // A jump backwards would take time from the timers and the night.
    const engine::TimeSpan span = timeToTravel > engine::TimeSpan::Zero() ? timeToTravel : engine::TimeSpan::Zero();
    Log::Info("GameController ApplyTimeTravel {0}", DurationText(span));
    if (_barricadesController != nullptr) {
        _barricadesController->OnTimeTravel();
    }
    _zombieCollection.OnTimeTravel();
    if (_characterCollection != nullptr) {
        _characterCollection->OnTimeTravel();
    }
    if (_nightManager != nullptr) {
        _nightManager->AddTimeTravelBonus(span);
    }
    if (_timersManager != nullptr) {
        _timersManager->ApplyTimeTravel(span);
    }
    _lastExitTime = _clock.UtcNow() - span;
    // The wave generator plays the interrupted wave again when the jump passed none.
    ResumeWaves();
}

// ---- save -----------------------------------------------------------------------------------------

nlohmann::json GameController::Serialize() const {
    const engine::DateTime now = _clock.UtcNow();
    return {{ExitTimeKey, shared::Helper::ToUnixTimeMs(now)}, {NonUtcKey, now.ToIsoString()}};
}

void GameController::OnDeserialize(const nlohmann::json& saved) {
    const auto exitTime = saved.find(ExitTimeKey);
    if (exitTime == saved.end() || exitTime->is_null()) {
        return;
    }
    // A value that is no 64-bit integer throws here, before anything changed: logged, no progress.
    _lastExitTime = shared::Helper::FromUnixTimeMs(save::SaveJson::ReadInt64(saved, ExitTimeKey));
}

}  // namespace gravetap::root
