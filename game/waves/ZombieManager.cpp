// Wave generation and its bookkeeping. Health arithmetic works in place on the generator's own
// numbers; records come from the model pool and go back to it when they die.
#include "game/waves/ZombieManager.h"


#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/config/CustomWaveSettings.h"
#include "game/config/ZombieConfig.h"
#include "game/shared/Helper.h"
#include "game/waves/WaveSave.h"
#include "game/waves/ZombieFactory.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::waves {

using bignum::InfInt;
using engine::Log;
using shared::TutorialAction;
using zombies::Zombie;
using shared::ZombieType;

namespace {

/// Every real zombie type, in the order of their values (test waves use this order).
constexpr std::array AllZombieTypes{ZombieType::Acid, ZombieType::Armor, ZombieType::Basic,
                                    ZombieType::Electro, ZombieType::Fire};

}  // namespace

// A fresh game holds the first wave's health and count both as the current values and as the
// decade's values. _waveSettings is declared ahead of the members built from it, so it is already
// bound when they read it; keep that order in the header.
ZombieManager::ZombieManager(const Services& services)
    : SavableCollection(services.storage, FileName),
      _waveSettings(services.gameConfig.waveSettings),
      _nightSettings(services.gameConfig.nightSettings),
      _zombieConfig(services.zombieConfig),
      _zombiePool(services.zombiePool),
      _goFactory(services.factory),
      _signals(services.signals),
      _clock(services.clock),
      _random(services.random),
      _tutorial(services.tutorial),
      _night(services.night),
      _nightEndWindow(services.nightEndWindow),
      _analytics(services.analytics),
      _formulas(_waveSettings),
      _currentWaveHP(_waveSettings.firstWaveHP),
      _currentZombieCount(_waveSettings.startZombieCount),
      _currentDecadeStartHP(_waveSettings.firstWaveHP),
      _currentDecadeZombieCount(_waveSettings.startZombieCount),
      _otherMainTypes{ZombieType::Acid, ZombieType::Fire, ZombieType::Armor, ZombieType::Electro},
      _zombieCountBeforeBoss(_waveSettings.startZombieCount) {
    // The number of a wave already behind us: the first StartNewWave adds one, so a startWave of 0
    // makes the first played wave number 1.
    WaveNumber = _waveSettings.startWave;
    // Waves overlap: room for a few of the largest, so that steady play does not grow the lists.
    const auto capacity =
        static_cast<std::size_t>(std::min(_waveSettings.maxZombieCount, WaveSave::MaxSavedZombies)) * 4U;
    // With a maxZombieCount of 20, and MaxSavedZombies no smaller, this makes room for 80
    // pointers. The cap keeps a huge configured count from reserving without limit.
    _zombies.reserve(capacity);
    _newZombies.reserve(capacity);
    if (_tutorial != nullptr) {
        _tutorial->SetZombieManager(*this);
    }
}

void ZombieManager::Initialize() {
    _startNewWaveConnection =
        _signals.Get<shared::StartNewWaveSignal>().Connect<&ZombieManager::OnStartNewWave>(*this);
    _zombieDiedConnection =
        _signals.Get<shared::ZombieDiedSignal>().Connect<&ZombieManager::OnZombieDied>(*this);
    Deserialize();
}

void ZombieManager::Dispose() {
    _startNewWaveConnection.Disconnect();
    _zombieDiedConnection.Disconnect();
}

// ---- starting waves -----------------------------------------------------------------------------

void ZombieManager::Start() {
    if (_timeTravelStartLock) {
        // A time travel that passed no wave: its zombies left the field, so the wave is played again.
        Log::Info("Time travel passed no wave; wave {} starts again", WaveNumber);
        // Steps back to the wave before, empties the list and releases the lock, so the start
        // below lands on the same number again: 12 becomes 11, then 12. With the lock still set
        // StartNewWave would return at once.
        UpdateAfterOffline(WaveNumber);
    }
    StartNewWave(WaveType::Default);
}

// The signal counts only while no wave runs, so a repeated one cannot put an extra wave on the
// field. OnZombieDied calls StartNewWave directly and may overlap waves.
void ZombieManager::OnStartNewWave() {
    if (!_waveStarted) {
        StartNewWave(WaveType::Default);
    }
}

// Either resumes loaded records or builds the next wave. When building, the order matters: number,
// count growth, kind, then health and final count, then health per zombie, and only then the
// records that carry it.
void ZombieManager::StartNewWave(WaveType requested) {
    // Only UpdateAfterOffline releases this lock. Until then a start from a signal, a death or a
    // cheat does nothing and spends no wave number.
    if (_timeTravelStartLock) {
        Log::Info("START NEW WAVE LOCKED BY TIME TRAVEL");
        return;
    }
    // Set before the tutorial is told of the step below: OnCompleteTutorialStep returns at once
    // while a wave has started, so a call back from there cannot start a second wave inside this
    // one.
    _waveStarted = true;
    Log::Info("==================== StartNewWave START ====================");
    if (ActiveTutorialAction() == TutorialAction::StartFirstBoss) {
        // The lesson before the first boss ends with the next wave, also one that starts while the
        // step waits (after a restart the waves run on before the lesson is over).
        _tutorial->CompleteTutorialStep(TutorialAction::StartFirstBoss);
    }
    // A filled list with the flag down means records loaded from the save and not yet spawned.
    // With the flag up, a filled list just holds survivors of earlier waves, and a new wave joins
    // them.
    if (!_zombies.empty() && !_autoStartNewWave) {
        ResumeSavedWave();
        return;
    }
    // From here on the listed records belong to the spawner, so ClearLiveList no longer returns
    // them to the pool, and OnZombieDied may start the next wave by itself.
    _autoStartNewWave = true;

    WaveNumber += 1;
    const config::CustomWaveSettings* customWave = _zombieConfig.GetCustomWaveSettings(WaveNumber);
    // One step per wave, cut at the maximum: 9 with a step of 2 and a maximum of 10 gives 10. A
    // count already above the maximum is left as it is. Boss, after-boss, tutorial and test waves
    // overwrite the result in UpdateWaveForKind.
    if (_currentZombieCount < _waveSettings.maxZombieCount) {
        _currentZombieCount =
            std::min(_currentZombieCount + _waveSettings.zombieCountStep, _waveSettings.maxZombieCount);
    }
    // The kind is chosen from the number just raised; a cheat's explicit request wins over the
    // formula.
    const WaveType kind = requested == WaveType::Default ? _formulas.ChooseWaveType(WaveNumber) : requested;
    // An extra wave on a boss number has no boss, and so none that could stay alive.
    if (kind == WaveType::Boss && !_formulas.IsExtraWave(WaveNumber)) {
        _lastBossAlive = true;
    }
    // Must run before the counts below are read, since it may replace both the wave's health and
    // _currentZombieCount, for example with 1 for a boss.
    UpdateWaveForKind(kind);
    Log::Info("decade hp start = {}", _currentDecadeStartHP.ToFullString());

    int mainCount = _currentZombieCount;
    int extraCount = 0;
    if (kind != WaveType::Boss) {
        // The unlock comes before the check for an empty list, so a new type can already appear in
        // the wave that unlocks it.
        if (customWave != nullptr && customWave->waveEvent == config::ZombieWaveEvent::UnlockAddZombieType) {
            _otherAddTypes.push_back(customWave->zombieType);
            SetDirty(false);
        }
        if (!_otherAddTypes.empty()) {
            // The extras are taken out of the count, not added to it: 10 zombies with 3 extras
            // leave 7 of the main type, and the share of health per zombie stays the same.
            extraCount = _formulas.ExtraZombieCount(_currentZombieCount);
            mainCount = _currentZombieCount - extraCount;
        }
    }
    Log::Info("Main Zombie Count = {}", mainCount);
    Log::Info("Extra Zombie Count = {}", extraCount);

    // The copy is divided, so _currentWaveHP keeps the whole wave's health for the signal and for
    // the growth of the next wave.
    _hpPerZombie.Set(_currentWaveHP).Divide(_currentZombieCount);
    Log::Info("HP Per Zombie = {}", _hpPerZombie.ToFullString());
    // The product serves only the log, but it overwrites the scratch number that CalculateWaveHP
    // hands out.
    _tempBigNumber.Set(_hpPerZombie).Multiply(_currentZombieCount);
    Log::Info("HP of ALL Zombies = {}", _tempBigNumber.ToFullString());

    FillZombieList(kind, mainCount, extraCount, customWave);
    // Appended, not replaced: with 3 survivors and 10 new records the list holds 13, and that is
    // the count raised below. The spawner gets the 10 new ones only, as the survivors were given
    // to it before.
    _zombies.insert(_zombies.end(), _newZombies.begin(), _newZombies.end());
    _goFactory.StartNewWave(_newZombies);
    RaiseZombiesCount();
    // The first new record decides the type shown, so an extra wave shows its own type rather than
    // the main one. A mixed wave puts its main zombies first.
    const ZombieType shownType = _newZombies.empty() ? _currentMainZombieType : _newZombies.front()->Type();
    _signals.Get<shared::WaveStartedSignal>().Fire(WaveNumber, _currentWaveHP, shownType);
    if (_analytics != nullptr) {
        _analytics->SendWaveStarted(WaveNumber);
    }
    Log::Info("==================== StartNewWave END ====================");
    SetDirty(false);
}

// Needs a filled list, which StartNewWave has checked, because the signal takes its type from the
// first record. The health sent is that of the full wave, not what is left in the saved records.
void ZombieManager::ResumeSavedWave() {
    // The saved records are spawned again with their saved health; no wave number is spent.
    _autoStartNewWave = true;
    _goFactory.StartNewWave(_zombies);
    RaiseZombiesCount();
    _signals.Get<shared::WaveStartedSignal>().Fire(WaveNumber, _currentWaveHP, _zombies.front()->Type());
    Log::Info("decade hp start = {}", _currentDecadeStartHP.ToFullString());
    Log::Info("SAVED WAVE wave = {}; wave HP = {}; zombie count = {}", WaveNumber,
              _currentWaveHP.ToFullString(), _currentZombieCount);
    Log::Info("HP Per Zombie = {}", _hpPerZombie.ToFullString());
    Log::Info("==================== StartNewWave END ====================");
}

// Sets the wave's health and count and, where a new base begins, the decade's values. The first
// matching case wins: cheats, scripted tutorial waves, the opening wave, and only then the kind.
void ZombieManager::UpdateWaveForKind(WaveType kind) {
    // The cheats' waves come first: after one, the wave number is back at the start, and the next
    // test wave must not be taken for the game's first wave.
    if (kind == WaveType::Test || kind == WaveType::TestBoss) {
        _currentWaveHP.Set(_waveSettings.firstWaveHP);
        _currentDecadeStartHP.Set(_waveSettings.firstWaveHP);
        _zombieCountBeforeBoss = _currentZombieCount = _currentDecadeZombieCount =
            _waveSettings.startZombieCount;
        WaveNumber = _waveSettings.startWave;
        if (kind == WaveType::TestBoss) {
            // Only the current count drops to 1, so the single boss gets the whole health. The
            // decade's count and the count before the boss keep the start value.
            _currentZombieCount = 1;
            Log::Info("TEST BOSS WAVE!");
        } else {
            Log::Info("TEST WAVE!");
        }
        return;
    }
    const TutorialAction action = ActiveTutorialAction();
    if (action == TutorialAction::FirstWave || action == TutorialAction::SecondWave) {
        const waves::TutorialWaveSize wave = _tutorial->GetWave();
        _currentWaveHP.Set(wave.waveHP);
        // A scripted wave still needs one zombie to carry its health.
        _currentZombieCount = std::max(1, wave.zombieCount);
        // The scripted numbers stay out of the decade's values, so later growth is measured from
        // the configured start and not from the lesson.
        _currentDecadeZombieCount = _waveSettings.startZombieCount;
        _currentDecadeStartHP.Set(_waveSettings.firstWaveHP);
        return;
    }
    // The opening wave uses the configured numbers exactly. StartNewWave has already grown the
    // count, so a start of 5 with a step of 1 arrives here as 6 and is put back to 5.
    if (action == TutorialAction::ThirdWave || (WaveNumber == 1 && !IsTutorialEnabled())) {
        _currentZombieCount = _currentDecadeZombieCount = _waveSettings.startZombieCount;
        _currentWaveHP.Set(_waveSettings.firstWaveHP);
        _currentDecadeStartHP.Set(_waveSettings.firstWaveHP);
        return;
    }
    switch (kind) {
        case WaveType::Boss:
            // Keeps the count, already grown for this wave, for the wave after the boss. With 9
            // here the boss fights alone as 1, and the after-boss wave takes up 9 again instead of
            // growing from 1.
            _zombieCountBeforeBoss = _currentZombieCount;
            _currentZombieCount = 1;
            if (WaveNumber == _waveSettings.firstBossWaveNumber) {
                _currentWaveHP.Set(_waveSettings.firstBossHP);
            } else {
                // Based on the decade's start, not on the wave before: a start of 1000 and a
                // multiplier of 5 give 5000, whatever the ordinary waves had reached.
                _currentWaveHP.Set(_currentDecadeStartHP).Multiply(_waveSettings.bossHPMultiplier);
            }
            LogWave("BOSS wave = ");
            return;
        case WaveType::AfterBoss:
            _currentZombieCount = _currentDecadeZombieCount = _zombieCountBeforeBoss;
            // _currentWaveHP is not changed in this case, so after a boss it still holds the
            // boss's health. That becomes the new decade's base and is now shared by a whole
            // group.
            _currentDecadeStartHP.Set(_currentWaveHP);
            LogWave("AFTER BOSS wave = ");
            return;
        default:
            Log::Info("prev wave hp = {}", _currentWaveHP.ToFullString());
            // The step is a share of the decade's start, so health grows evenly within a decade
            // and does not compound: a start of 1000 with a share of 200 gives 1200, 1400, 1600.
            _tempBigNumber.Set(_currentDecadeStartHP).MultiplyInPercents(_waveSettings.waveMultiplier);
            Log::Info("temp big number = {}", _tempBigNumber.ToFullString());
            _currentWaveHP.Add(_tempBigNumber);
            LogWave("simple wave = ");
            return;
    }
}

void ZombieManager::FillZombieList(WaveType kind, int mainCount, int extraCount,
                                   const config::CustomWaveSettings* customWave) {
    // Only the pointers of the previous build are dropped; the records themselves are tracked
    // through _zombies.
    _newZombies.clear();
    if (kind == WaveType::Test) {
        // At least one of each type, so that a small start count still makes a wave.
        const int perType = std::max(1, _currentZombieCount / static_cast<int>(AllZombieTypes.size()));
        // The division drops the remainder: a count of 12 gives 2 of each type, 10 in all, while a
        // count of 3 gives 1 of each, 5 in all.
        for (const ZombieType type : AllZombieTypes) {
            AddZombies(type, perType, false);
        }
    } else if (kind == WaveType::TestBoss) {
        AddZombies(_testBossType, 1, true);
    } else if (!_formulas.IsExtraWave(WaveNumber)) {
        AddZombies(_currentMainZombieType, mainCount, kind == WaveType::Boss);
        // Each extra is drawn by itself, so one wave can mix several of the unlocked types.
        for (int i = 0; i < extraCount; ++i) {
            AddZombies(DrawAddType(), 1, false);
        }
    } else {
        // An extra wave is of one type only and has no boss; it never goes without a zombie.
        AddZombies(ExtraWaveType(customWave), std::max(1, mainCount), false);
    }
}

void ZombieManager::AddZombies(ZombieType type, int count, bool isBoss) {
    for (int i = 0; i < count; ++i) {
        // The pool owns the record and the lists hold bare pointers. A zero or negative count adds
        // nothing.
        _newZombies.push_back(&_zombiePool.GetZombieModel(type, _hpPerZombie, isBoss));
    }
}

ZombieType ZombieManager::DrawAddType() {
    // Needs a filled list; both callers check that first. The clamp keeps the index inside the
    // list whatever the generator returns: with three types a 3 would become 2.
    const int index = _random.Range(static_cast<int>(_otherAddTypes.size()));
    return _otherAddTypes[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(_otherAddTypes.size()) - 1))];
}

ZombieType ZombieManager::ExtraWaveType(const config::CustomWaveSettings* customWave) {
    // Settings for this wave number rule out the draw: a CustomWave entry names the type, and an
    // entry for another event falls back to the main type.
    if (customWave != nullptr) {
        return customWave->waveEvent == config::ZombieWaveEvent::CustomWave ? customWave->zombieType
                                                                    : _currentMainZombieType;
    }
    // With no additional type unlocked yet there is nothing to draw: the main type stands in.
    return _otherAddTypes.empty() ? _currentMainZombieType : DrawAddType();
}

// ---- deaths and resets --------------------------------------------------------------------------

void ZombieManager::OnZombieDied(zombies::ZombieController& /*controller*/, Zombie& zombie) {
    // Asked before the record goes back to the pool, after which it may be reused for another
    // zombie.
    if (zombie.IsBoss()) {
        _lastBossAlive = false;
    }
    // Matched by address. A record already dropped by ClearLiveList is not found and so is not
    // returned here.
    if (const auto found = std::find(_zombies.begin(), _zombies.end(), &zombie); found != _zombies.end()) {
        _zombies.erase(found);
        _zombiePool.ReturnZombieModel(zombie);
    }
    // Every death changes the saved list, whichever branch follows.
    SetDirty(false);
    RaiseZombiesCount();

    // After the lesson (a break sends the player back there, so does a night) the wave before the
    // first boss must start the next wave like any other, or the field would stay empty.
    if (WaveNumber + 1 == _waveSettings.firstBossWaveNumber && IsTutorialEnabled() && !_tutorial->IsHandDDUnlocked()) {
        // Waits for the last zombie. Both flags fall before the lesson starts: with _waveStarted
        // up, OnCompleteTutorialStep would ignore the end of the lesson and the next wave would
        // not start from there.
        if (_zombies.empty()) {
            _waveStarted = false;
            _autoStartNewWave = false;
            _tutorial->StartHandDDTutorial();
        }
        return;
    }
    if (IsTutorialWave()) {
        if (_zombies.empty()) {
            // Lowered before the step is completed, because OnCompleteTutorialStep does nothing
            // while a wave counts as started. Tutorial waves never overlap: the next one waits for
            // an empty field.
            _waveStarted = false;
            _tutorial->CompleteTutorialStep(ActiveTutorialAction());
        }
        return;
    }
    // During the night no death starts a wave; the last one opens the closing window, if there is
    // one.
    if (_night != nullptr && _night->IsNightActive()) {
        if (_zombies.empty() && _nightEndWindow != nullptr) {
            _nightEndWindow->OpenNightEndWindow();
        }
        return;
    }
    // With a limit of 3 the next wave starts when the third-last zombie is left standing with two
    // others, so waves overlap. The signed size matches the signed setting.
    if (_autoStartNewWave && std::ssize(_zombies) <= _waveSettings.zombiesToStartNewWave) {
        StartNewWave(WaveType::Default);
    }
}

// Only rewinds the numbers; the next wave starts later, through a signal, Start or the tutorial.
void ZombieManager::OnBarricadesBroken() {
    // Before the flags change: the list's records were handed to the spawner, so they are not ours.
    ClearLiveList();
    _waveStarted = false;
    _autoStartNewWave = false;

    // Integer division finds the last boss number reached: wave 27 with a period of 10 gives 20.
    // On wave 21 with the boss of 20 still alive it becomes 10.
    int decadeStart = (WaveNumber / _waveSettings.bossPeriod) * _waveSettings.bossPeriod;
    if (WaveNumber == decadeStart + 1 && _lastBossAlive) {
        // The previous decade's boss still walks: that decade is played again.
        decadeStart -= _waveSettings.bossPeriod;
    }
    if (decadeStart < _waveSettings.firstBossWaveNumber) {
        // One back, so that the next start repeats the lost wave: 7 becomes 6, then 7 again.
        WaveNumber -= 1;
        BarricadesRewind = 0;
    } else {
        WaveNumber = decadeStart;
        BarricadesRewind = -1;
    }
    // Both calls return the same scratch number, so each result is copied out before the next call
    // overwrites it.
    _currentWaveHP.Set(CalculateWaveHP(WaveNumber));
    _currentDecadeStartHP.Set(CalculateWaveHP(decadeStart));
    SetCountsToClosedForm(WaveNumber);
    _lastBossAlive = false;
    SetDirty(false);
}

void ZombieManager::ResetOnNight() {
    Log::Info("=============== ResetOnNight START ===============");
    ClearLiveList();
    _goFactory.Reset();
    _waveStarted = false;
    // Decades of ten whatever the boss period.
    const std::int64_t decades =
        std::max<std::int64_t>(WaveNumber / 10 - std::int64_t{_nightSettings.waveCorrection}, 0);
    // Wave 47 with a correction of 1 gives 4 - 1 = 3 decades, so wave 30, and the next start plays
    // 31. Wave 8 would give -1 and is held at 0.
    WaveNumber = static_cast<int>(decades * 10);
    _currentDecadeStartHP.Set(CalculateWaveHP(WaveNumber));
    // The number is now the start of a decade, so both healths are the same and one calculation is
    // enough.
    _currentWaveHP.Set(_currentDecadeStartHP);
    SetCountsToClosedForm(WaveNumber);
    // Must come before the start below, which may raise the flag again for a boss wave.
    _lastBossAlive = false;
    Log::Info("=============== ResetOnNight END ===============");
    if (ActiveTutorialAction() != TutorialAction::OpenPuzzlesWindow) {
        StartNewWave(WaveType::Default);
    }
    SetDirty(false);
}

void ZombieManager::UpdateAfterOffline(int waveNumber) {
    _lastBossAlive = false;
    _timeTravelStartLock = false;
    // One before the wanted wave, since StartNewWave adds one: for wave 25 the state is that of
    // wave 24, with its decade starting at 20 for a period of 10.
    WaveNumber = waveNumber - 1;
    ClearLiveList();
    const int decadeStart = _waveSettings.bossPeriod * (WaveNumber / _waveSettings.bossPeriod);
    _currentWaveHP.Set(CalculateWaveHP(WaveNumber));
    _currentDecadeStartHP.Set(CalculateWaveHP(decadeStart));
    _currentZombieCount = CalculateZombieCount(WaveNumber);
    // Also the count an after-boss wave takes up, should the next wave be one.
    _zombieCountBeforeBoss = _currentZombieCount;
    // Taken from the decade's start, unlike SetCountsToClosedForm, which gives all three counts
    // the value of one wave.
    _currentDecadeZombieCount = CalculateZombieCount(decadeStart);
    SetDirty(false);
}

void ZombieManager::OnStartTimeTravel() {
    _timeTravelStartLock = true;
    _lastBossAlive = false;
}

void ZombieManager::OnCompleteTutorialStep() {
    if (_waveStarted || _tutorial == nullptr) {
        return;
    }
    if (_tutorial->ActiveStepStartsNewWave()) {
        // The wave's start reports the first boss's step.
        StartNewWave(WaveType::Default);
        return;
    }
    // No wave starts on this path, so StartNewWave will not report the step and it is reported
    // here.
    _tutorial->CompleteTutorialStep(TutorialAction::StartFirstBoss);
}

// Reads _autoStartNewWave to tell who holds the records, so callers must change that flag only
// after this call.
void ZombieManager::ClearLiveList() {
    // Records loaded from the save and not yet resumed were never handed to the spawner or the field,
    // so nobody else will return them.
    if (!_autoStartNewWave) {
        for (Zombie* zombie : _zombies) {
            _zombiePool.ReturnZombieModel(*zombie);
        }
    }
    _zombies.clear();
}

void ZombieManager::SetCountsToClosedForm(int waveNumber) {
    _zombieCountBeforeBoss = _currentZombieCount = _currentDecadeZombieCount =
        CalculateZombieCount(waveNumber);
}

void ZombieManager::RaiseZombiesCount() {
    _signals.Get<shared::UpdateZombiesCountSignal>().Fire(static_cast<int>(_zombies.size()));
}

void ZombieManager::LogWave(std::string_view label) const {
    Log::Info("{}{}; wave HP = {}; zombie count = {}", label, WaveNumber, _currentWaveHP.ToFullString(),
              _currentZombieCount);
}

// ---- queries --------------------------------------------------------------------------------------

const InfInt& ZombieManager::CalculateWaveHP(int waveNumber) {
    // The result lands in _tempBigNumber, which StartNewWave and the growth of ordinary waves also
    // write. A reference kept across a wave start would therefore change its value.
    _formulas.WaveHP(waveNumber, WavesOffset(), _tempBigNumber, _tmpBigNumber);
    return _tempBigNumber;
}

int ZombieManager::CalculateZombieCount(int waveNumber) const noexcept {
    return _formulas.ZombieCount(waveNumber, WavesOffset());
}

InfInt ZombieManager::GetSavedZombiesHP() const {
    InfInt total;
    // Covers the whole list, survivors of earlier waves included, so the sum can exceed the
    // current wave's health.
    for (const Zombie* zombie : _zombies) {
        total.Add(zombie->HP());
    }
    return total;
}

TutorialAction ZombieManager::ActiveTutorialAction() const noexcept {
    // Without a tutorial the game is past it: the last step stays active for good.
    return _tutorial != nullptr ? _tutorial->ActiveAction() : TutorialAction::Complete;
}

bool ZombieManager::IsTutorialEnabled() const noexcept {
    return _tutorial != nullptr && _tutorial->IsTutorialEnabled();
}

bool ZombieManager::IsTutorialWave() const noexcept {
    const TutorialAction action = ActiveTutorialAction();
    return action == TutorialAction::FirstWave || action == TutorialAction::SecondWave ||
           action == TutorialAction::ThirdWave;
}

int ZombieManager::WavesOffset() const noexcept {
    // The same shift goes into the health and the count formula, so both describe the same wave.
    return _tutorial != nullptr ? _tutorial->WavesOffset() : 0;
}

// ---- cheats ---------------------------------------------------------------------------------------

void ZombieManager::ClearForCheat() {
    _lastBossAlive = false;
    // With the list empty, the start that follows builds a new wave even if a loaded one was still
    // waiting to be resumed.
    ClearLiveList();
    _goFactory.DebugClear();
}

void ZombieManager::OnDebugRemoveZombies() {
    ClearForCheat();
    StartNewWave(WaveType::Default);
}

void ZombieManager::StartTestWave() {
    ClearForCheat();
    StartNewWave(WaveType::Test);
}

void ZombieManager::StartTestBossWave(ZombieType type) {
    // Refused before anything is cleared, so the running wave goes on untouched.
    if (type == ZombieType::Unknown) {
        Log::Warn("StartTestBossWave: a boss of type Unknown cannot spawn; no wave started");
        return;
    }
    ClearForCheat();
    // FillZombieList reads the type while the wave is being built, so it must be set before the
    // start.
    _testBossType = type;
    StartNewWave(WaveType::TestBoss);
}

// ---- save -----------------------------------------------------------------------------------------

nlohmann::json ZombieManager::Serialize() const {
    return nlohmann::json(SerializeInOrder());
}

std::optional<std::string> ZombieManager::SaveText() const {
    // Dumped from the ordered form, so the text keeps the key order below; the plain json that
    // Serialize returns sorts its keys.
    return SerializeInOrder().dump();
}

nlohmann::ordered_json ZombieManager::SerializeInOrder() const {
    const auto typeNames = [](std::span<const ZombieType> types) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const ZombieType type : types) {
            // Types are saved by name, so a save does not depend on the numeric values of the
            // enum.
            names.push_back(engine::EnumName(type));
        }
        return names;
    };
    nlohmann::ordered_json zombies = nlohmann::ordered_json::array();
    for (const Zombie* zombie : _zombies) {
        zombies.push_back(nlohmann::ordered_json(zombie->Serialize()));
    }
    nlohmann::ordered_json saved;
    // The time of saving; ApplySavedState compares its day with today's to decide whether the main
    // type changes.
    saved["now"] = shared::Helper::ToUnixTimeMs(_clock.UtcNow());
    saved["waveHP"] = nlohmann::ordered_json(_currentWaveHP.Serialize());
    saved["decadeHP"] = nlohmann::ordered_json(_currentDecadeStartHP.Serialize());
    saved["hpPerZombie"] = nlohmann::ordered_json(_hpPerZombie.Serialize());
    saved["zombieCount"] = _currentZombieCount;
    saved["decadeCount"] = _currentDecadeZombieCount;
    saved["waveNumber"] = WaveNumber;
    saved["mainType"] = engine::EnumName(_currentMainZombieType);
    saved["otherMainTypes"] = typeNames(_otherMainTypes);
    saved["otherAddTypes"] = typeNames(_otherAddTypes);
    saved["aliveCount"] = _zombies.size();
    saved["lastBossAlive"] = _lastBossAlive;
    saved["zombies"] = std::move(zombies);
    return saved;
}

void ZombieManager::OnDeserialize(const nlohmann::json& saved) {
    WaveSave state = WaveSave::Read(saved);
    // The zombies are read before ApplySavedState runs, so both parts of the save have been gone
    // through before any field changes.
    ApplySavedState(state, WaveSave::SoundZombies(saved, SaveFilePath()));
}

void ZombieManager::ApplySavedState(WaveSave& state, std::span<const nlohmann::json* const> savedZombies) {
    ClearLiveList();
    // Lowered only after the old list is cleared, which still needs the former value. With records
    // loaded below, it makes the next start resume them instead of building a wave.
    _autoStartNewWave = false;
    _currentWaveHP.Set(state.waveHP);
    _currentDecadeStartHP.Set(state.decadeHP);
    _hpPerZombie.Set(state.hpPerZombie);
    _currentZombieCount = state.zombieCount;
    _currentDecadeZombieCount = state.decadeCount;
    WaveNumber = state.waveNumber;
    _currentMainZombieType = state.mainType;
    _otherMainTypes = std::move(state.otherMainTypes);
    _otherAddTypes = std::move(state.otherAddTypes);
    for (const nlohmann::json* zombie : savedZombies) {
        _zombies.push_back(&_zombiePool.GetZombieModel(*zombie));
    }
    _lastBossAlive = state.lastBossAlive;

    // Calendar days are compared, not hours: saved at 23:59 and loaded at 00:01 counts as a new
    // day. A longer absence still rotates once. Records already loaded keep their own type.
    if (shared::Helper::FromUnixTimeMs(state.now).DayNumber() != _clock.UtcNow().DayNumber()) {
        RotateMainZombieType();
    }
    // Nothing is on the field yet, so the health sent is zero. It is fired after the rotation, so
    // listeners get the new main type; the real start fires the signal again.
    _signals.Get<shared::WaveStartedSignal>().Fire(WaveNumber, InfInt::Zero, _currentMainZombieType);
}

void ZombieManager::RotateMainZombieType() {
    if (_otherMainTypes.empty()) {
        return;
    }
    Log::Info("ChangeMainZombieType");
    const int drawn = _random.Range(static_cast<int>(_otherMainTypes.size()));
    const auto index =
        static_cast<std::ptrdiff_t>(std::clamp(drawn, 0, static_cast<int>(_otherMainTypes.size()) - 1));
    // The drawn type is read before the erase shifts the list. With Basic as main and Acid, Fire,
    // Armor, Electro as the others, a draw of 1 makes Fire the main type and leaves Acid, Armor,
    // Electro, Basic, so the list keeps its length.
    const ZombieType former =
        std::exchange(_currentMainZombieType, _otherMainTypes[static_cast<std::size_t>(index)]);
    _otherMainTypes.erase(_otherMainTypes.begin() + index);
    _otherMainTypes.push_back(former);
    SetDirty(false);
}

}  // namespace gravetap::waves
