/*
 * Runs the tutorial as a queue: _active is the step now awaited and _steps holds those behind it.
 * A report reaches CompleteTutorialStep, which moves the front of the queue into _active and then
 * updates the HUD stage, the save state, the zombie manager and the overlay, in that order. The
 * extra lessons and the repairs after loading use the same path: they put steps at the front, then
 * complete the active one to reach them. Initialize must come before CheckAfterDeserialize, which
 * brings the loaded step back to a point the player can act on. The presenter, the zombie manager
 * and the night may each be null.
 */
#include "game/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"
#include "game/waves/ZombieManager.h"

namespace gravetap::tutorial {

using engine::Log;
using save::SaveJson;
using shared::TutorialAction;

namespace {

/// The HUD stage an action brings; nothing for the actions that keep the stage as it is.
std::optional<UIUnlockState> StageFor(TutorialAction action) {
    // The stage follows the action alone, so it can also go back: a requeued OpenUnitsWindow
    // brings Start whatever stage was shown before.
    switch (action) {
        case TutorialAction::OpenUnitsWindow:
            return UIUnlockState::Start;
        case TutorialAction::ClickPandaButton:
        case TutorialAction::OpenBarricadesWindowBlock:
        case TutorialAction::OpenBarricadesWindowNoBlock:
            return UIUnlockState::UnitsButton;
        case TutorialAction::BuyFirstUpgrade:
            return UIUnlockState::BarricadesGasolineTank;
        case TutorialAction::OpenHandChangeWindow:
            return UIUnlockState::HandDD;
        case TutorialAction::OpenNightStartWindowFinger:
        case TutorialAction::OpenNightStartWindowNoFinger:
        case TutorialAction::StartRockMusic:
        case TutorialAction::StartFirstBoss:
            return UIUnlockState::AfterHandDD;
        case TutorialAction::StartFirstNight:
        case TutorialAction::OpenPuzzlesWindow:
            return UIUnlockState::NightMedalsCamera;
        case TutorialAction::ClickOpenBoxButton:
            return UIUnlockState::ArsenalFriends;
        default:
            return std::nullopt;
    }
}

/// A saved name of one of the declared values: a number the enumeration does not declare is no value
/// of it, so a hostile file cannot smuggle one in.
template <typename E>
std::optional<E> ParseSavedName(std::string_view text) {
    const std::optional<E> value = engine::ParseEnumName<E>(text, true);
    const auto& entries = engine::EnumTraits<E>::Entries;
    if (!value || std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.value == *value; })) {
        return std::nullopt;
    }
    return value;
}

// A template so that SaveText can pass ordered_json, which keeps "action" ahead of "startsNewWave"
// in the text.
template <typename Json>
Json StepToJson(const TutorialStep& step) {
    Json saved;
    saved["action"] = engine::EnumName(step.Action());
    saved["startsNewWave"] = step.StartsNewWave();
    return saved;
}

/// An unknown or missing action reads as None, which the repair after loading moves past.
TutorialStep StepFromJson(const nlohmann::json& saved, std::string_view member) {
    if (!saved.is_object()) {
        throw std::runtime_error(fmt::format("member \"{}\" holds {}, expected an object", member, saved.dump()));
    }
    const auto action = ParseSavedName<TutorialAction>(SaveJson::ReadString(saved, "action"));
    return {action.value_or(TutorialAction::None), SaveJson::ReadBool(saved, "startsNewWave")};
}

// A missing or null member gives a null pointer, which the caller treats as an empty list; any
// other value that is not an array throws. The pointer leads into the given JSON and lives no
// longer than it.
const nlohmann::json* FindArray(const nlohmann::json& saved, std::string_view key) {
    const auto found = saved.find(key);
    if (found == saved.end() || found->is_null()) {
        return nullptr;
    }
    if (!found->is_array()) {
        throw std::runtime_error(fmt::format("member \"{}\" holds {}, expected an array", key, found->dump()));
    }
    return &*found;
}

}  // namespace

// The language signal is tied to UpdateTutorialText, so the line on screen is fetched again in the
// new language without a change of step.
TutorialManager::TutorialManager(const Services& services)
    : SavableCollection(services.storage, FileName),
      _clock(services.clock),
      _config(services.config),
      _localisation(services.localisation),
      _languageChanged(services.signals.Get<shared::LanguageChangedSignal>()
                           .Connect<&TutorialManager::UpdateTutorialText>(*this)) {}

// Builds a complete fresh state first and loads the save over it, so a missing save, or one that
// fails on its first member, still leaves a usable step.
void TutorialManager::Initialize() {
    _unlocks.clear();
    if (_config.enabled) {
        _steps = _config.steps;
        _stage = UIUnlockState::Start;
    } else {
        _steps = {TutorialStep::Create(TutorialAction::Complete)};
        // With every lesson already unlocked, StartHandDDTutorial and StartBarricadesBreakTutorial
        // return at once and Complete stays active.
        _unlocks = {TutorialUnlocks::Death, TutorialUnlocks::HandDD, TutorialUnlocks::Night};
        _stage = UIUnlockState::ArsenalFriends;
    }
    StartNewStep();
    Deserialize();
}

void TutorialManager::StartNewStep() {
    // Looks at the step being left, so it must run before _active is replaced below. The Death
    // unlock is therefore given when the window's step ends, not when it is queued.
    if (_active.Action() == TutorialAction::ShowDeathWindow) {
        AddUnlock(TutorialUnlocks::Death);
    }
    // A step a damaged file names wrongly waits for a report that never comes: it is passed over.
    _steps.erase(_steps.begin(), std::find_if(_steps.begin(), _steps.end(), [](const TutorialStep& step) {
                     return step.Action() != TutorialAction::None;
                 }));
    if (_steps.empty()) {
        // Only a damaged save runs out of steps: the tutorial ends rather than leaving no step.
        _active = TutorialStep::Create(TutorialAction::Complete);
    } else {
        // Copied before the erase, which destroys the front element.
        _active = _steps.front();
        _steps.erase(_steps.begin());
    }
    // Every change of step restarts this clock, requeued steps included; the one-day rule for the
    // night finger measures from here.
    _lastStepStartTime = _clock.UtcNow();
    // Comes after both _active and _steps are settled, because the text of OpenUnitsWindow depends
    // on the step behind it.
    UpdateTutorialText();
}

// Moves on only when the report names the active step; late or repeated reports fall through
// without effect.
void TutorialManager::CompleteTutorialStep(TutorialAction action) {
    if (action != _active.Action()) {
        return;
    }
    Log::Info("========== CompleteTutorialStep START ==========");
    Log::Info("{} {}", engine::EnumName(_active.Action()), engine::EnumName(action));
    Log::Info("Completed tutorial step = {0}", engine::EnumName(_active.Action()));
    // Has to look at the old step, so it stands before StartNewStep.
    if (_active.Action() == TutorialAction::FinishFirstNight) {
        AddUnlock(TutorialUnlocks::Night);
    }
    StartNewStep();
    UpdateUIUnlockState();
    SetDirty(false);
    Log::Info("Current tutorial step = {0}", engine::EnumName(_active.Action()));
    Log::Info("========== CompleteTutorialStep END ==========");
    // Called once the new step, stage and dirty mark are in place, since the manager may report a
    // step from inside this call and re-enter this method.
    if (_zombieManager != nullptr) {
        _zombieManager->OnCompleteTutorialStep();
    }
    // The generator may have completed a step of its own meanwhile: the overlay follows the step now active.
    ShowOverlay();
}

void TutorialManager::UpdateUIUnlockState() {
    const std::optional<UIUnlockState> stage = StageFor(_active.Action());
    // The presenter hears of a stage only when it changes; callers that need it repeated use
    // TellStage directly.
    if (!stage || *stage == _stage) {
        return;
    }
    _stage = *stage;
    TellStage();
}

// Puts the Hand lesson in front of the current step, once per game. From CollectOneThousand with
// NoBlock, BuyFirstUpgrade, WaitForWindowClose and X waiting, the queue becomes Block,
// BuyFirstUpgrade, WaitForWindowClose, the five lesson steps, X. From most other steps it becomes
// the five lesson steps, the interrupted step, then the rest.
void TutorialManager::StartHandDDTutorial() {
    if (IsTutorialUnlocked(TutorialUnlocks::HandDD)) {
        return;
    }
    // Set before any step changes, so a call made again during the completion below finds the
    // lesson already unlocked.
    AddUnlock(TutorialUnlocks::HandDD);
    const TutorialAction active = _active.Action();
    // The shop steps the lesson brings replace those still waiting behind these two steps.
    const auto dropped = static_cast<std::ptrdiff_t>(
        active == TutorialAction::CollectOneThousand ? 3 : active == TutorialAction::OpenBarricadesWindowNoBlock ? 2 : 0);
    if (dropped > 0) {
        // A loaded queue is not held to the configuration's shop rule and may be shorter than the
        // count, hence the limit.
        _steps.erase(_steps.begin(), _steps.begin() + std::min(dropped, static_cast<std::ptrdiff_t>(_steps.size())));
    } else {
        // The interrupted step goes back in the queue, so the player returns to it after the
        // lesson.
        _steps.insert(_steps.begin(), _active);
    }
    PushFront({TutorialAction::OpenHandChangeWindow, TutorialAction::StartRockMusic, TutorialAction::OpenTankWindow,
               TutorialAction::StartTank, TutorialAction::StartFirstBoss});
    // Pushed second so that the shop steps land in front of the lesson pushed just above.
    if (dropped > 0) {
        PushFront({TutorialAction::OpenBarricadesWindowBlock, TutorialAction::BuyFirstUpgrade,
                   TutorialAction::WaitForWindowClose});
    }
    // Repeats the current stage even if unchanged; the completion below reports only a different
    // one.
    TellStage();
    CompleteTutorialStep(active);
}

// With X active, the queue becomes ShowDeathWindow, X and the rest; completing X then makes
// ShowDeathWindow active, and X returns after it.
void TutorialManager::StartBarricadesBreakTutorial() {
    if (IsTutorialUnlocked(TutorialUnlocks::Death)) {
        return;
    }
    _steps.insert(_steps.begin(), _active);
    PushFront({TutorialAction::ShowDeathWindow});
    TellStage();
    CompleteTutorialStep(_active.Action());
}

// Repairs the step a save stopped on. Steps that happen inside a window cannot go on after a
// restart, as the window is gone, so the steps leading to it are queued again in front of them.
// Other steps are kept, or completed if what they wait for can no longer happen.
bool TutorialManager::CheckAfterDeserialize() {
    switch (_active.Action()) {
        // Loading sets the step without showing its overlay, so these steps need it shown here.
        case TutorialAction::OpenBarricadesWindowNoBlock:
        case TutorialAction::OpenNightStartWindowNoFinger:
        case TutorialAction::OpenPuzzlesWindow:
        case TutorialAction::OpenTankWindow:  // the overlay's button leads on, whatever the HUD shows
            ShowOverlay();
            UpdateTutorialText();
            return true;
        case TutorialAction::OpenUnitsWindow:
        case TutorialAction::OpenBarricadesWindowBlock:  // only the overlay's button opens the shop here
            ShowOverlay();
            UpdateTutorialText();
            return false;
        case TutorialAction::ShowDeathWindow:
            // The barricades tutorial window that reports this step was open when the game stopped.
            ShowOverlay();
            return false;
        case TutorialAction::None:
            // A damaged step: move on to the next sound one and repair that.
            CompleteTutorialStep(TutorialAction::None);
            // Recurses once at most: StartNewStep skips further None steps and falls back to
            // Complete, so the next pass meets a sound action.
            return CheckAfterDeserialize();
        case TutorialAction::UpgradeHand:
        case TutorialAction::ClickPandaButton:
            // Besides reopening the window, this selects the right text: OpenUnitsWindow words its
            // line by the step now queued behind it.
            Requeue({TutorialAction::OpenUnitsWindow});
            return false;
        case TutorialAction::ClickHireButton:
            Requeue({TutorialAction::OpenUnitsWindow, TutorialAction::ClickPandaButton});
            return false;
        // No window is open after a restart, so there is nothing left to close and the step counts
        // as done.
        case TutorialAction::CloseUnitsWindow:
            CompleteTutorialStep(TutorialAction::CloseUnitsWindow);
            return false;
        case TutorialAction::WaitForWindowClose:
            CompleteTutorialStep(TutorialAction::WaitForWindowClose);
            return true;
        case TutorialAction::BuyFirstUpgrade:
            // The unlock tells which shop form led here: the Hand lesson queues Block, the
            // ordinary list NoBlock.
            if (IsTutorialUnlocked(TutorialUnlocks::HandDD)) {
                Requeue({TutorialAction::OpenBarricadesWindowBlock});
                return false;
            }
            Requeue({TutorialAction::OpenBarricadesWindowNoBlock});
            return true;
        case TutorialAction::StartTank:
            Requeue({TutorialAction::OpenTankWindow});
            return true;
        case TutorialAction::OpenNightStartWindowFinger: {
            // A day later the player is trusted to find the night button without the finger.
            const bool dayPassed = _clock.UtcNow() - _lastStepStartTime >= engine::TimeSpan::FromDays(1);
            // PushFront rather than Requeue, since the old step is to be replaced, not kept. After
            // 23 hours the finger is shown again; at exactly 24 it is not. The time must be read
            // before the completion below, which restarts the clock.
            PushFront({dayPassed ? TutorialAction::OpenNightStartWindowNoFinger
                                 : TutorialAction::OpenNightStartWindowFinger});
            CompleteTutorialStep(TutorialAction::OpenNightStartWindowFinger);
            return true;
        }
        case TutorialAction::StartFirstNight:
            Requeue({TutorialAction::OpenNightStartWindowNoFinger});
            return true;
        case TutorialAction::FinishFirstNight:
            // The night started before the game stopped, and a night goes on after a restart:
            // taking another one would make the player win the first night twice.
            if (_night == nullptr) {
                // With no night to ask, the start of the night is played again and
                // FinishFirstNight waits behind it.
                Requeue({TutorialAction::OpenNightStartWindowNoFinger, TutorialAction::StartFirstNight});
            } else if (_night->IsNightActive()) {
                UpdateTutorialText();
            } else {
                // The night ended without the step being reported, so it is completed here, which
                // also gives the Night unlock.
                CompleteTutorialStep(TutorialAction::FinishFirstNight);
            }
            return true;
        case TutorialAction::ClickBoxTab:
            Requeue({TutorialAction::OpenPuzzlesWindow});
            return false;
        case TutorialAction::ClickOpenBoxButton:
            Requeue({TutorialAction::OpenPuzzlesWindow, TutorialAction::ClickBoxTab});
            return false;
        case TutorialAction::OpenHandChangeWindow:
            // An empty list re-enters the same step: it goes through a full completion, so its
            // stage, overlay and start time are all renewed.
            Requeue({});
            return false;
        case TutorialAction::StartRockMusic:
            Requeue({TutorialAction::OpenHandChangeWindow});
            return false;
        case TutorialAction::StartFirstBoss:
            // Only the end of a step reports it; at a load none ends, so it would stay for good.
            CompleteTutorialStep(TutorialAction::StartFirstBoss);
            return true;
        default:
            UpdateTutorialText();
            return true;
    }
}

// Puts the active step back and the given ones ahead of it, then leaves it. For ClickOpenBoxButton
// the queue becomes OpenPuzzlesWindow, ClickBoxTab, ClickOpenBoxButton and the rest, and
// OpenPuzzlesWindow becomes active.
void TutorialManager::Requeue(std::initializer_list<TutorialAction> before) {
    _steps.insert(_steps.begin(), _active);
    PushFront(before);
    CompleteTutorialStep(_active.Action());
}

// Inserts the actions as one block, so they run in the order written; inserting them singly at the
// front would reverse them. A later call lands ahead of an earlier one.
void TutorialManager::PushFront(std::initializer_list<TutorialAction> actions) {
    std::vector<TutorialStep> front;
    front.reserve(actions.size());
    for (const TutorialAction action : actions) {
        front.push_back(TutorialStep::Create(action));
    }
    _steps.insert(_steps.begin(), front.begin(), front.end());
}

void TutorialManager::ShowOverlay() {
    if (_presenter != nullptr) {
        _presenter->OnNewTutorialStep(_active.Action());
    }
}

void TutorialManager::TellStage() {
    if (_presenter != nullptr) {
        _presenter->OnUpdateUiUnlockState(_stage);
    }
}

void TutorialManager::UpdateTutorialText() {
    if (_presenter != nullptr) {
        _presenter->UpdateTutorialText(TutorialText());
    }
}

std::string TutorialManager::TutorialText() const {
    switch (_active.Action()) {
        case TutorialAction::OpenBarricadesWindowBlock:
        case TutorialAction::OpenBarricadesWindowNoBlock:
            return _localisation.GetTerm("tutorial/OpenBarricadesWindow");
        case TutorialAction::OpenNightStartWindowFinger:
        case TutorialAction::OpenNightStartWindowNoFinger:
            return _localisation.GetTerm("tutorial/OpenNightStartWindow");
        case TutorialAction::OpenUnitsWindow: {
            // The units window is opened for two different lessons, and only the next step tells
            // which; with neither behind it the line is hidden.
            const TutorialAction next = _steps.empty() ? TutorialAction::None : _steps.front().Action();
            if (next == TutorialAction::ClickPandaButton) {
                return _localisation.GetTerm("tutorial/OpenUnitsButtonPanda");
            }
            if (next == TutorialAction::UpgradeHand) {
                return _localisation.GetTerm("tutorial/OpenUnitsButtonHand");
            }
            return {};
        }
        case TutorialAction::None:
        case TutorialAction::Complete:
            // Past the tutorial the line goes, or it would stay on screen for good.
            return {};
        default:
            // The remaining actions use their own name as the key, so a new action needs a term of
            // that name.
            return _localisation.GetTerm(fmt::format("tutorial/{0}", engine::EnumName(_active.Action())));
    }
}

// Keeps the list free of duplicates, also while loading a save that repeats a name.
void TutorialManager::AddUnlock(TutorialUnlocks unlock) {
    if (!IsTutorialUnlocked(unlock)) {
        _unlocks.push_back(unlock);
    }
}

bool TutorialManager::IsTutorialUnlocked(TutorialUnlocks unlock) const {
    return std::find(_unlocks.begin(), _unlocks.end(), unlock) != _unlocks.end();
}

bool TutorialManager::IsTutorialWave() const noexcept {
    const TutorialAction action = _active.Action();
    return action == TutorialAction::FirstWave || action == TutorialAction::SecondWave ||
           action == TutorialAction::ThirdWave;
}

// Meant for a step that has wave settings; for any other active step the configuration's lookup
// throws.
waves::TutorialWaveSize TutorialManager::GetWave() const {
    const TutorialWaveSettings& wave = _config.GetWave(_active.Action());
    return {wave.waveHP, wave.zombieCount};
}

// Built from SaveText so that both forms hold the same data; parsing into plain json gives up the
// member order, which only the text keeps.
nlohmann::json TutorialManager::Serialize() const {
    return nlohmann::json::parse(*SaveText());
}

std::optional<std::string> TutorialManager::SaveText() const {
    nlohmann::ordered_json saved;
    // This is the time read back on loading; "nonUnix" repeats it as text and is not read.
    saved["lastStepStartTime"] = shared::Helper::ToUnixTimeMs(_lastStepStartTime);
    saved["nonUnix"] = _lastStepStartTime.ToIsoString();
    // The members are written in the order OnDeserialize reads them.
    saved["activeState"] = StepToJson<nlohmann::ordered_json>(_active);
    saved["uiUnlockState"] = engine::EnumName(_stage);
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const TutorialStep& step : _steps) {
        steps.push_back(StepToJson<nlohmann::ordered_json>(step));
    }
    saved["steps"] = std::move(steps);
    nlohmann::ordered_json unlocks = nlohmann::ordered_json::array();
    for (const TutorialUnlocks unlock : _unlocks) {
        unlocks.push_back(engine::EnumName(unlock));
    }
    saved["unlock"] = std::move(unlocks);
    return saved.dump();
}

void TutorialManager::OnDeserialize(const nlohmann::json& saved) {
    // Read in the file's order: a bad member ends the loading there, the ones before it stay.
    _lastStepStartTime = SaveJson::ReadTime(saved, "lastStepStartTime");
    const auto active = saved.find("activeState");
    _active = active == saved.end() || active->is_null() ? TutorialStep() : StepFromJson(*active, "activeState");
    _stage = ParseSavedName<UIUnlockState>(SaveJson::ReadString(saved, "uiUnlockState"))
                 .value_or(UIUnlockState::Start);
    // Cleared before reading, so after a bad entry the queue holds just the loaded steps ahead of
    // it, not a mix with the fresh list.
    _steps.clear();
    if (const nlohmann::json* steps = FindArray(saved, "steps")) {
        for (const nlohmann::json& step : *steps) {
            _steps.push_back(StepFromJson(step, "steps"));
        }
    }
    _unlocks.clear();
    if (const nlohmann::json* unlocks = FindArray(saved, "unlock")) {
        for (const nlohmann::json& name : *unlocks) {
            const auto unlock =
                name.is_string() ? ParseSavedName<TutorialUnlocks>(name.get<std::string>()) : std::nullopt;
            // Stricter than for steps: an unknown step becomes None and is skipped later, while an
            // unknown unlock stops the loading, keeping those read so far.
            if (!unlock) {
                throw std::runtime_error("WRONG TUTORUAL UNLOCK");
            }
            AddUnlock(*unlock);
        }
    }
}

}  // namespace gravetap::tutorial
