#include "game/root/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
#include "game/tutorial/TutorialManager.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/AwayWindow.h"
#include "game/windows/FPSShower.h"
#include "game/windows/FakeLoadingScreenWindow.h"
#include "game/windows/TimeTravelWindow.h"
#include "game/windows/TutorialStartWindow.h"
#include "game/windows/TutorialWindow.h"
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
/// 9999-12-31 23:59:59.9999999, the last tick of the calendar.
constexpr std::int64_t CalendarEndTicks = 3'155'378'975'999'999'999;

/// A saved or clock time the calendar can show and subtract without overflow.
bool InCalendar(engine::DateTime time) noexcept {
    return time.Ticks() >= 0 && time.Ticks() <= CalendarEndTicks;
}

/// Hundredths at `start` moved by `step` a pass keep one sign from the start (zero counts as either):
/// then many passes at once carry as they would one by one.
bool KeepsItsSign(std::int32_t start, std::int32_t step) noexcept {
    return step == 0 || start == 0 || (start > 0) == (step > 0);
}

/// `hundredths` hundredths (whole ones carried), as InfInt arithmetic would leave them.
InfInt Hundredths(std::int64_t hundredths) {
    InfInt value{static_cast<long long>(hundredths)};
    value.DivideToPercents();
    return value;
}

/// `value` × `count` with the hundredths carried exactly: what `count` additions of `value` to zero make.
void MultiplyInto(InfInt& into, const InfInt& value, std::int64_t count) {
    into.Set(value).SubStract(Hundredths(value.Modulo()));
    into.Multiply(InfInt{static_cast<long long>(count)});
    into.Add(Hundredths(std::int64_t{value.Modulo()} * count));
}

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
    value.AppendText(text, bignum::Notation::Short);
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
      _timersManager(services.timers),
      _tutorialManager(services.tutorial) {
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
    if (_nightManager != nullptr && _nightManager->IsNightActive()) {
        // A night saved while it ran goes on: what changes at its start (the barricades that take
        // no damage, the Hand's weapon, the HUD) is told again, as the load raises no signal.
        _nightManager->SetIsNightActive(true);
    }
    if (_tutorialManager != nullptr && _tutorialManager->ActiveAction() == shared::TutorialAction::Begining) {
        // The very first start: the welcome window leads into the first wave when it closes, and
        // the overlay's finger points at its button.
        _windowsManager.ShowWindow<windows::TutorialStartWindow>();
        _windowsManager.OnNewTutorialStep(shared::TutorialAction::Begining);
    } else if (_tutorialManager == nullptr || _tutorialManager->CheckAfterDeserialize()) {
        // A repair that moved on to a step which starts a wave has started it already; a second
        // start would skip a wave. Such steps lie before the first boss, where no offline progress runs.
        if (!_zombieManager.IsWaveStarted()) {
            ResumeWaves(std::nullopt);
        }
    }
    _windowsManager.HideWindow<windows::FakeLoadingScreenWindow>();
    ShowAwaySummary();
}

// A failed offline calculation must not cost the run its wave, nor a run that cannot start leave
// the player behind the loading screen (or the time-travel window) for good.
void GameController::ResumeWaves(std::optional<engine::TimeSpan> travelled) {
    _awayToShow = false;
    try {
        if (travelled || _lastExitTime != engine::DateTime::MinValue()) {
            RecalculateWave(travelled);
            // A calculation that failed half way would tell of less than it paid: no window then.
            _awayToShow = _away.IsWorthShowing();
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
        WriteExitTime();
    }
}

void GameController::OnApplicationQuit() {
    WriteExitTime();
}

void GameController::WriteExitTime() {
    // Kept as the latest exit written: a clock set back later in this run must not move it back,
    // or the time already played would be paid as time away.
    _paidUntil = std::max(_paidUntil, _clock.UtcNow());
    SetDirty(true);
}

// ---- offline progress -----------------------------------------------------------------------------

void GameController::RecalculateWave() {
    RecalculateWave(std::nullopt);
}

void GameController::RecalculateWave(std::optional<engine::TimeSpan> travelled) {
    Log::Info("!!!!!!!!!! GameController RecalculateWave START !!!!!!!!!!");
    const engine::DateTime now = _clock.UtcNow();
    StartAwaySummary(travelled, now);
    if (_gameConfig.waveSettings.firstBossWaveNumber >= _zombieManager.WaveNumber) {
        Log::Info("Wave number <= first boss wave nubmer");
    } else if (_nightManager != nullptr && _nightManager->IsNightActive()) {
        // The night is won on the field against the wave it started with; waves passed here would
        // give it one the defenders cannot beat, and gold its reset takes back.
        Log::Info("RecalculateWave a night runs: no wave passed");
    } else if (!IsAnyDefenderHired()) {
        Log::Info("RecalculateWave character does not purchased");
    } else {
        const engine::TimeSpan diff = travelled ? *travelled : TimeAway(now);
        if (now > _paidUntil) {
            _paidUntil = now;
        }
        _away.paidSpan = std::max(diff, engine::TimeSpan::Zero());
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
            _away.waveTo = reached;
            if (reached != wave) {
                Log::Info("UPDATING WAVE NUMBER AFTER OFFLINE");
                _zombieManager.UpdateAfterOffline(reached);
            }
        }
        // The span is paid: the next save records it, or a run ended without a pause would pay it
        // again at the next start on top of the gold already saved.
        SetDirty(false);
    }
    Log::Info("!!!!!!!!!! GameController RecalculateWave END !!!!!!!!!!");
}

void GameController::StartAwaySummary(std::optional<engine::TimeSpan> travelled, engine::DateTime now) {
    _away.travelled = travelled.has_value();
    if (travelled) {
        _away.span = *travelled;
    } else if (InCalendar(now) && InCalendar(_lastExitTime) && now > _lastExitTime) {
        _away.span = now - _lastExitTime;
    } else {
        _away.span = engine::TimeSpan::Zero();
    }
    _away.paidSpan = engine::TimeSpan::Zero();
    _away.gold.Set(InfInt::Zero);
    _away.waveFrom = _zombieManager.WaveNumber;
    _away.waveTo = _away.waveFrom;
    // A time travel has set the exit back by its span and moved the timers with it, so both cases
    // ask for the runs that ended between the exit and now.
    _away.boostsEnded.clear();
    if (_timersManager != nullptr) {
        _timersManager->CollectEndedBetween(_lastExitTime, now, _away.boostsEnded);
    }
}

void GameController::ShowAwaySummary() {
    if (!std::exchange(_awayToShow, false)) {
        return;
    }
    if (_windowsManager.IsWindowOpened<windows::TutorialWindow>()) {
        // The overlay points at what the player must touch next; a window over it would hide that.
        Log::Info("GameController the tutorial's overlay is up: no return window");
        return;
    }
    if (_windowsManager.GetWindow<windows::AwayWindow>() != nullptr) {
        _windowsManager.ShowWindow<windows::AwayWindow>(_away);
    }
}

engine::TimeSpan GameController::TimeAway(engine::DateTime now) const {
    if (!InCalendar(now) || !InCalendar(_lastExitTime)) {
        Log::Warn("GameController the clock ({0} ticks) or the exit time ({1} ticks) is outside the calendar: "
                  "no time away",
                  now.Ticks(), _lastExitTime.Ticks());
        return engine::TimeSpan::Zero();
    }
    const engine::TimeSpan away = now - _lastExitTime;
    const engine::TimeSpan mostPaid = _gameConfig.offlineAndTimeTravel.MaxOfflineSpan();
    if (away > mostPaid) {
        Log::Info("time away {0} paid as the most paid, {1}", DurationText(away), DurationText(mostPaid));
        return mostPaid;
    }
    return away;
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
        // The same wave would be paid for every slice left, one pass each: a century away took a minute.
        if (_timeToKill > maxKill && passed < settings.maxWavesToPass &&
            KeepsItsSign(_offline.Modulo(), -_timeToKill.Modulo()) &&
            KeepsItsSign(_profileManager.Gold().Modulo(), _hp.Modulo())) {
            PayUnpassableWave();
            continue;
        }
        if (_timeToKill <= minKill) {
            Log::Info("substract Min Kill Time");
            _offline.SubStract(minKill);
        } else {
            Log::Info("substract Kill Time");
            _offline.SubStract(_timeToKill);
        }
        _profileManager.AddResource(shared::ResourceType::Gold, _hp);
        _away.gold.Add(_hp);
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

void GameController::PayUnpassableWave() {
    // Each slice is the kill time, longer than the shortest charge; a pass is made while the whole
    // seconds left reach it.
    const std::int64_t spare = _offline.ToInt64Saturated() - _timeToKill.ToInt64Saturated();
    const std::int64_t hundredthsLeft = _offline.Modulo();
    const std::int64_t sliceHundredths = _timeToKill.Modulo();
    const std::int64_t sliceInHundredths = _timeToKill.ToInt64Saturated() * 100 + sliceHundredths;
    // Each slice takes its hundredths with it; the seconds left lose one more whenever they carry.
    std::int64_t count = 0;
    if (sliceHundredths > 0) {
        count = (100 * (spare + 1) + hundredthsLeft + sliceInHundredths - 1) / sliceInHundredths;
    } else {
        count = (100 * spare + (sliceHundredths < 0 ? hundredthsLeft : 0)) / sliceInHundredths + 1;
    }
    Log::Info("wave not passed: {0} slices paid at once", count);
    MultiplyInto(_bulk, _timeToKill, count);
    _offline.SubStract(_bulk);
    MultiplyInto(_bulk, _hp, count);
    _profileManager.AddResource(shared::ResourceType::Gold, _bulk);
    _away.gold.Add(_bulk);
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
        ShowAwaySummary();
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
    const engine::DateTime now = _clock.UtcNow();
    // A span beyond the start of the calendar would overflow; the whole span is paid all the same.
    _lastExitTime =
        InCalendar(now) && span.Ticks() <= now.Ticks() ? now - span : engine::DateTime::MinValue();
    // The wave generator plays the interrupted wave again when the jump passed none.
    ResumeWaves(span);
}

void GameController::OnTimeTravelWindowHidden() {
    ShowAwaySummary();
}

// ---- save -----------------------------------------------------------------------------------------

nlohmann::json GameController::Serialize() const {
    // A clock set back must not move the exit back: the span between would be paid again.
    const engine::DateTime now = std::max(_clock.UtcNow(), _paidUntil);
    return {{ExitTimeKey, shared::Helper::ToUnixTimeMs(now)}, {NonUtcKey, now.ToIsoString()}};
}

void GameController::OnDeserialize(const nlohmann::json& saved) {
    const auto exitTime = saved.find(ExitTimeKey);
    if (exitTime == saved.end() || exitTime->is_null()) {
        return;
    }
    // A value that is no 64-bit integer throws here, before anything changed: logged, no progress.
    const std::int64_t milliseconds = save::SaveJson::ReadInt64(saved, ExitTimeKey);
    const engine::DateTime exit = shared::Helper::FromUnixTimeMs(milliseconds);
    if (!InCalendar(exit)) {
        Log::Warn("GameController {0}: exitTime {1} ms is outside the calendar, ignored", FileName, milliseconds);
        return;
    }
    _lastExitTime = exit;
    _paidUntil = exit;
}

}  // namespace gravetap::root
