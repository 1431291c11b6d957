// The handlers follow the game's rules for the HUD; windows are opened by class name because the
// HUD sits below the window classes, and a window not built yet is logged by the manager.
#include "game/save/DisplaySettings.h"
#include "game/ui/MainUIController.h"

#include <fmt/format.h>

#include <cassert>
#include <iterator>
#include <stdexcept>

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/ITimerState.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "game/ui/CharInfo.h"
#include "game/ui/IHudTutorial.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WindowsManager.h"
#include "game/world/CameraManager.h"

namespace gravetap::ui {

namespace {

using engine::Log;
using shared::Character;
using shared::TutorialAction;

/// Room for every counter's text without growing.
constexpr std::size_t ScratchCapacity = 96;

/// Not given: the caller has no value for it this time.
constexpr float NotGiven = -1.0F;

}  // namespace

// Clicks are connected once, for the controller's whole life, and kept apart from the game signals
// that OnEnable and OnDisable add and drop. Nothing here reads the profile, because the game is
// bound to the HUD later.
MainUIController::MainUIController(const Services& services, const MainUIWidgets& widgets)
    : _services(services), _widgets(widgets),
      _uiUnlocker(UiUnlocker::Buttons{.gold = widgets.gold,
                                      .medals = widgets.medals,
                                      .gasoline = widgets.gasoline,
                                      .medalsQuestionButton = widgets.medalsQuestionButton,
                                      .barricadesButton = widgets.barricadesButton,
                                      .unitsButton = widgets.unitsButton,
                                      .arsenalButton = widgets.arsenalButton,
                                      .friendsButton = widgets.friendsButton,
                                      .changeHandButton = widgets.changeHandButton,
                                      .cameraButton = widgets.cameraButton,
                                      .nightButton = widgets.nightButton,
                                      .tankHudButton = widgets.tankHudButton,
                                      .unitsHudButton = widgets.unitsHudButton},
                  services.tutorial, services.cameraManager),
      _buttons{&widgets.unitsButton,   &widgets.barricadesButton, &widgets.arsenalButton,
               &widgets.friendsButton, &widgets.changeHandButton, &widgets.cameraButton},
      _zombiesLeftTerm(services.localisation.GetTerm(ZombiesLeftTerm)) {
    _scratch.reserve(ScratchCapacity);
    // OnEnable adds eleven connections and the constructor eight for the buttons, so neither list
    // has to grow. Clearing a list keeps its room for the next OnEnable.
    _connections.reserve(12);
    _buttonConnections.reserve(8);
    _buttonConnections.push_back(
        _widgets.barricadesButton.Clicked().Connect<&MainUIController::OnBarricadesButtonClick>(*this));
    _buttonConnections.push_back(_widgets.unitsButton.Clicked().Connect<&MainUIController::OnUnitsButtonClick>(*this));
    _buttonConnections.push_back(
        _widgets.arsenalButton.Clicked().Connect<&MainUIController::OnArsenalButtonClick>(*this));
    _buttonConnections.push_back(_widgets.nightButton.Clicked().Connect<&MainUIController::OnNightButtonClick>(*this));
    _buttonConnections.push_back(_widgets.tankButton.Clicked().Connect<&MainUIController::OnTankButton>(*this));
    _buttonConnections.push_back(
        _widgets.changeHandButton.Clicked().Connect<&MainUIController::OnChangeHandWeaponButtonClick>(*this));
    _buttonConnections.push_back(_widgets.friendsButton.Clicked().Connect<&MainUIController::OnFriendsButton>(*this));
    _buttonConnections.push_back(
        _widgets.cameraButton.Clicked().Connect<&MainUIController::OnChangeCameraButton>(*this));
    // The night button starts hidden; Start, a night timer or a closing window brings it up.
    _widgets.nightButtonObject.SetActive(false);
}

MainUIController::~MainUIController() = default;

// ---- lifecycle ----------------------------------------------------------------------------------

void MainUIController::OnEnable() {
    // These connections bring later changes only. The first values on the counters come from
    // Start.
    shared::Signals& signals = _services.signals;
    _connections.push_back(signals.Get<shared::WaveStartedSignal>().Connect<&MainUIController::OnWaveStarted>(*this));
    _connections.push_back(
        signals.Get<shared::ProfileGoldChangedSignal>().Connect<&MainUIController::OnGoldChanged>(*this));
    _connections.push_back(
        signals.Get<shared::ProfileMedalsChangedSignal>().Connect<&MainUIController::OnMedalsChanged>(*this));
    _connections.push_back(
        signals.Get<shared::ProfileGasolineChangedSignal>().Connect<&MainUIController::OnGasolineChanged>(*this));
    _connections.push_back(signals.Get<shared::UpdateZombieObjectsCountSignal>()
                               .Connect<&MainUIController::OnZombieObjectsCount>(*this));
    _connections.push_back(signals.Get<shared::TimerStartedSignal>().Connect<&MainUIController::OnTimerStarted>(*this));
    _connections.push_back(
        signals.Get<shared::NightActiveChangedSignal>().Connect<&MainUIController::OnNightActiveChanged>(*this));
    _connections.push_back(signals.Get<shared::WindowOpenedSignal>().Connect<&MainUIController::OnWindowOpened>(*this));
    _connections.push_back(signals.Get<shared::WindowClosedSignal>().Connect<&MainUIController::OnWindowClosed>(*this));
    _connections.push_back(
        signals.Get<shared::LanguageChangedSignal>().Connect<&MainUIController::OnLanguageChanged>(*this));
    _connections.push_back(
        signals.Get<shared::DisplayChangedSignal>().Connect<&MainUIController::OnDisplayChanged>(*this));
}

void MainUIController::OnDisable() {
    // Dropping the connection objects is what ends the subscriptions. The button clicks stay
    // connected.
    _connections.clear();
}

// The profile must be bound before this runs, since the three counters read it through Profile(),
// which asserts that it is there.
void MainUIController::Start() {
    OnGoldChanged();
    OnMedalsChanged();
    OnGasolineChanged();
    // While the tutorial's finger step for the night window is active, the button is not shown
    // from here, even when a night is on offer.
    if (_services.tutorial.GetActiveAction() != TutorialAction::OpenNightStartWindowFinger && IsNightButtonWanted()) {
        ShowNightButton(true);
    }
    // The casts bring the three widgets to one pointer type, which a braced list needs to be
    // looped over.
    for (OvButton* button : {static_cast<OvButton*>(&_widgets.barricadesButton),
                             static_cast<OvButton*>(&_widgets.unitsButton),
                             static_cast<OvButton*>(&_widgets.arsenalButton)}) {
        button->NotifyCheck();
    }
    UpdateHud(_services.tutorial.GetUiUnlockState());
}

// ---- counters -----------------------------------------------------------------------------------

const save::ProfileManager& MainUIController::Profile() const {
    assert(_game.profile != nullptr && "the HUD is shown before the game is bound to it");
    return *_game.profile;
}

// _scratch is one buffer shared by all the counters, so it is cleared first and handed to the
// label before anything else can write to it.
void MainUIController::ShowInfInt(engine::TextLabel& label, const bignum::InfInt& value) {
    _scratch.clear();
    value.AppendShortString(_scratch);
    label.SetText(_scratch);
}

void MainUIController::OnGoldChanged() {
    ShowInfInt(_widgets.goldText, Profile().Gold());
}

void MainUIController::OnMedalsChanged() {
    ShowInfInt(_widgets.medalsText, Profile().Medals());
}

void MainUIController::OnGasolineChanged() {
    _scratch.clear();
    fmt::format_to(std::back_inserter(_scratch), "{}", Profile().Gasoline());
    _widgets.gasolineText.SetText(_scratch);
}

// Shows a number of the caller's choosing without touching the profile. The next OnMedalsChanged
// puts the profile's own amount back.
void MainUIController::SetMedalsLabel(const bignum::InfInt& medals) {
    ShowInfInt(_widgets.medalsText, medals);
}

// Relies on the icon's object having a RectTransform; the result is dereferenced at once.
engine::RectTransform& MainUIController::MedalsIcon() {
    return *_widgets.medalsIcon.Owner().GetComponent<engine::RectTransform>();
}

void MainUIController::OnWaveStarted(int waveNumber, const bignum::InfInt&, shared::ZombieType mainType) {
    // The text is rebuilt only for a new number, but the picture is set on every call, so a wave
    // that starts again with the same number and another main type still shows the right sprite.
    if (waveNumber != _shownWaveNumber) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{}", waveNumber);
        _widgets.waveNumberText.SetText(_scratch);
        _shownWaveNumber = waveNumber;
    }
    _widgets.waveTypeImage.SetSpriteName(_services.sprites.GetWaveSprite(mainType));
}

void MainUIController::OnZombieObjectsCount(int count) {
    // An unchanged count is skipped unless the label is empty. That exception lets the first count
    // through even if it equals the initial value, and OnLanguageChanged uses it to force a
    // rewrite.
    if (count == _zombieObjectsCount && !_widgets.zombiesLeftText.Text().empty()) {
        return;
    }
    _zombieObjectsCount = count;
    _scratch.clear();
    // The term comes from the localisation data, so its placeholders can only be checked at run
    // time. With a count of 12, "Left: {}" gives "Left: 12", while "Left: {} of {}" asks for a
    // second argument and throws.
    try {
        fmt::vformat_to(std::back_inserter(_scratch), _zombiesLeftTerm, fmt::make_format_args(count));
    } catch (const fmt::format_error& error) {
        Log::Error("{}: the term \"{}\" does not take the count: {}", ZombiesLeftTerm, _zombiesLeftTerm, error.what());
        // The assignment replaces anything written before the error, so the player sees the plain
        // term and not half a sentence.
        _scratch = _zombiesLeftTerm;
    }
    _widgets.zombiesLeftText.SetText(_scratch);
}

// Gold and medals are written in the short form and are redone here; gasoline is printed as a
// plain number and is left alone. The fast bars pick up a changed flashing setting at their
// fighter's next cooldown update.
void MainUIController::OnDisplayChanged() {
    OnGoldChanged();
    OnMedalsChanged();
}

// The order matters: the new term is fetched first, then the label is emptied so that the
// unchanged count passes the early return. With 7 zombies left, the 7 is written again in the new
// language.
void MainUIController::OnLanguageChanged() {
    _zombiesLeftTerm = _services.localisation.GetTerm(ZombiesLeftTerm);
    _widgets.zombiesLeftText.SetText("");
    OnZombieObjectsCount(_zombieObjectsCount);
}

void MainUIController::UpdateBarricadesHP(float hp, float hpMax) {
    // The text follows hp alone, but the bar is set every time because hpMax can change while hp
    // stays. 50 of 200 fills a quarter, and a maximum of zero gives an empty bar instead of a
    // division by zero.
    if (hp != _shownBarricadesHP) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{}", hp);
        _widgets.barricadesHP.SetText(_scratch);
        _shownBarricadesHP = hp;
    }
    _widgets.barricadesHPFill.SetFillAmount(hpMax > 0.0F ? hp / hpMax : 0.0F);
}

// Copies what the labels show at this moment, not the profile, so an amount put there by
// SetMedalsLabel is carried along.
combat::FakeHudInfo MainUIController::GetFakeHudInfo() const {
    return combat::FakeHudInfo{_widgets.goldText.Text(), _widgets.medalsText.Text(), _widgets.gasolineText.Text()};
}

void MainUIController::UpdateTutorialText(std::string_view text) {
    Log::Info("Text = {0}", text);
    _widgets.tutorialText.Owner().SetActive(!text.empty());
    _widgets.tutorialText.SetText(text);
}

// ---- the fighters' lines -------------------------------------------------------------------------

CharInfo* MainUIController::GetCharInfo(Character character) const noexcept {
    // Callers must handle null, which means that the fighter has no line: OnCharDeserialize
    // ignores it, UpdateCharacterInfo throws.
    for (CharInfo* info : _widgets.charInfos) {
        if (info->GetCharacter() == character) {
            return info;
        }
    }
    return nullptr;
}

void MainUIController::UpdateCharacterInfo(Character character, const bignum::InfInt& damage,
                                           shared::DamageType damageType) {
    // A change of damage alone: both cooldowns are marked as not given and the empty weapon id
    // leaves the hand's icon as it is.
    UpdateCharacterInfo(character, NotGiven, NotGiven, &damage, damageType, {});
}

void MainUIController::UpdateCharacterInfo(Character character, float cooldown, float cooldownTotal,
                                           const bignum::InfInt* damage, shared::DamageType damageType,
                                           std::string_view handWeaponId) {
    // These two have no line, so they leave before the lookup below would throw for them.
    if (character == Character::Tankist || character == Character::Tank) {
        return;
    }
    // Away from the main camera only the hand's line is kept up to date. Updates for the others
    // are dropped, not stored, and their lines wait for the next one.
    if (character != Character::Hand && !_services.cameraManager.IsMainCameraActive()) {
        return;
    }
    CharInfo* info = GetCharInfo(character);
    if (info == nullptr) {
        throw std::invalid_argument(fmt::format("MainUIController: no HUD line for {}", engine::EnumName(character)));
    }
    if (!handWeaponId.empty()) {
        SetHandWeaponIcon(handWeaponId);
    }
    // A bought fighter's line hidden by ResetOnNight comes back with its first update.
    if (!info->Root().ActiveSelf()) {
        info->Root().SetActive(true);
    }
    // NotGiven is -1 and would pass as a very short cooldown, so it is ruled out by name;
    // otherwise a change of damage alone would switch the fast bar on. It also fails the second
    // test, which leaves the bar as it was.
    if (cooldownTotal != NotGiven && cooldownTotal < FastBarCooldown) {
        // Without display settings the bar runs. ShowFastBar is called only when the bar is off or
        // its motion no longer matches the setting, not on every update.
        const bool running = _services.display == nullptr || !_services.display->IsFlashingReduced();
        if (!info->FastBarActivated() || info->FastBarRuns() != running) {
            info->ShowFastBar(true, running);
        }
    } else if (cooldownTotal >= FastBarCooldown && info->FastBarActivated()) {
        info->ShowFastBar(false);
    }
    // Only the parts that were given are written. A cooldown of 0.5 without damage changes the
    // cooldown alone, and damage of type None counts as no damage. When neither is given, the
    // numbers stay.
    const bool hasCooldown = cooldown != NotGiven;
    const bool hasDamage = damage != nullptr && damageType != shared::DamageType::None;
    if (hasCooldown && !hasDamage) {
        info->UpdateInfo(cooldown);
    } else if (!hasCooldown && hasDamage) {
        info->UpdateInfo(*damage, damageType);
    } else if (hasCooldown && hasDamage) {
        info->UpdateInfo(cooldown, *damage, damageType);
    }
}

void MainUIController::OnCharDeserialize(Character character, bool isPurchased, const bignum::InfInt& damage,
                                         shared::DamageType damageType) {
    CharInfo* info = GetCharInfo(character);
    if (info == nullptr) {
        return;  // the tankist and the tank
    }
    // The purchase alone decides whether the line shows; unlike UpdateCharacterInfo, this does not
    // ask which camera is active.
    info->Root().SetActive(isPurchased);
    if (damageType != shared::DamageType::None) {
        info->UpdateInfo(damage, damageType);
    }
}

void MainUIController::SetHandWeaponIcon(std::string_view weaponId) {
    // A weapon without an icon in the sprite data leaves the current picture in place.
    if (const std::string* sprite = _services.sprites.GetHandWeaponIcon(weaponId)) {
        _widgets.handWeaponIcon.SetSpriteName(*sprite);
    }
}

// ---- night ---------------------------------------------------------------------------------------

bool MainUIController::IsNightButtonWanted() const {
    // Either reason is enough. A running night timer keeps the button up even during a night,
    // while the offer needs both no active night and a roster that is large enough. Timers or a
    // roster not yet bound count as a no.
    const bool lockRuns = _game.timers != nullptr && _game.timers->IsTimerActive(shared::TimerType::Night);
    const bool offered = !_nightActive && _game.roster != nullptr && _game.roster->EnoughForNight();
    return lockRuns || offered;
}

void MainUIController::ShowNightButton(bool visible) {
    _widgets.nightButtonObject.SetActive(visible);
    // Set even when hiding, so that the button can be pressed the next time it appears.
    _widgets.nightButton.SetInteractable(true);
}

void MainUIController::OnTimerStarted(shared::TimerType type) {
    Log::Info("OnTimerStarted {}", static_cast<int>(type));
    // The button appears at once, because a running night timer is one of the reasons
    // IsNightButtonWanted accepts. Other timers are only logged.
    if (type == shared::TimerType::Night) {
        ShowNightButton(true);
    }
}

void MainUIController::OnNightActiveChanged(bool active) {
    // The flag is kept for IsNightButtonWanted. The night button itself is not touched here; it is
    // decided again when a window closes.
    _nightActive = active;
    _widgets.hudContent.SetActive(!active);
    _widgets.nightHelpObject.SetActive(active);
}

// Clears each line before hiding it, the hand's included. A line returns through
// UpdateCharacterInfo or OnCharDeserialize.
void MainUIController::ResetOnNight() {
    ShowNightButton(false);
    for (CharInfo* info : _widgets.charInfos) {
        info->Reset();
        info->Root().SetActive(false);
    }
}

// ---- windows -------------------------------------------------------------------------------------

void MainUIController::OnWindowOpened() {
    // The fighters' lines go only if the manager confirms an open window, whereas the buttons
    // below are hidden on every such signal.
    if (_services.windowsManager.IsAnyWindowOpened()) {
        _widgets.charactersInfoContainer.SetActive(false);
    }
    for (OvButton* button : _buttons) {
        button->SetVisible(false);
    }
}

void MainUIController::OnWindowClosed() {
    // With two windows open, closing one keeps the lines hidden and UpdateHud returns early, so
    // the buttons stay hidden too. Closing the last one brings back the buttons the current stage
    // allows, and the lines if the main camera is active.
    _widgets.charactersInfoContainer.SetActive(!_services.windowsManager.IsAnyWindowOpened() &&
                                               _services.cameraManager.IsMainCameraActive());
    UpdateHud(_services.tutorial.GetUiUnlockState());
    // The night button is not in _buttons and UpdateHud may have returned early, so its visibility
    // is worked out here on each close.
    ShowNightButton(IsNightButtonWanted());
}

void MainUIController::OnUpdateUiUnlockState(tutorial::UIUnlockState stage) {
    UpdateHud(stage);
}

void MainUIController::UpdateHud(tutorial::UIUnlockState stage) {
    // A stage that arrives under an open window is not stored. Nothing is lost, since
    // OnWindowClosed asks the tutorial for the current stage again.
    if (_services.windowsManager.IsAnyWindowOpened()) {
        return;
    }
    _uiUnlocker.UpdateHud(stage);
}

// ---- buttons -------------------------------------------------------------------------------------

void MainUIController::OnBarricadesButtonClick(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("UpgradesWindow");
    // Reported on every click without a check, because the tutorial ignores an action that is not
    // its active step. The same holds for the handlers below.
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenBarricadesWindowNoBlock);
}

void MainUIController::OnUnitsButtonClick(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("CharacterBuyWindow");
}

void MainUIController::OnArsenalButtonClick(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("PuzzleWindow");
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenPuzzlesWindow);
}

void MainUIController::OnNightButtonClick(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("NightStartWindow");
    // The night window is taught by two different steps, with and without the finger. Both are
    // reported, as this handler does not know which one is active.
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenNightStartWindowFinger);
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenNightStartWindowNoFinger);
}

void MainUIController::OnTankButton(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("TankWindow");
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenTankWindow);
}

void MainUIController::OnChangeHandWeaponButtonClick(engine::Button&) {
    _services.windowsManager.ShowWindowNamed("ChangeHandWindow");
    _services.tutorial.CompleteTutorialStep(TutorialAction::OpenHandChangeWindow);
}

void MainUIController::OnFriendsButton(engine::Button&) {
    // The window is asked for only once it is registered; until then a press does no more than
    // write to the log.
    if (_services.windowsManager.IsWindowRegistered("FriendsWindow")) {
        _services.windowsManager.ShowWindowNamed("FriendsWindow");
    } else {
        Log::Info("OnFriendsButton: no social network connection; the friends window waits for it");
    }
}

void MainUIController::OnChangeCameraButton(engine::Button&) {
    // The switch comes first, so that the question below is answered for the new camera and not
    // for the one just left.
    _services.cameraManager.ChangeCamera();
    const bool main = _services.cameraManager.IsMainCameraActive();
    // The fighters' lines belong to the main camera's view, the same condition OnWindowClosed
    // applies when it brings them back.
    _widgets.charactersInfoContainer.SetActive(main);
    _widgets.tankButton.SetVisible(main);
    _widgets.barricadesButton.SetVisible(main);
    for (OvButton* button : _buttons) {
        button->SetInteractable(main);
    }
}

}  // namespace gravetap::ui
