// The hold is a chain of scheduled steps rather than a per-frame check, so a level is bought exactly
// at the start delay and at every delay after it, and the chain ends the moment the gold would not
// cover the next price: the gold is never spent past zero.
#include "game/windows/CharacterBuyButton.h"

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/CharacterUpgradeData.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/GameConfig.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WidgetFactory.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

constexpr glm::vec4 ProgressColour{0.95F, 0.75F, 0.20F, 1.0F};

// The root is named after the character's enum value and carries the button and background
// components added by the constructor.
engine::Transform& AddRoot(engine::Scene& scene, engine::Transform& parent, shared::Character character,
                           const engine::RectPlacement& placement) {
    return ui::WidgetFactory::AddWidget(scene, engine::EnumName(character).c_str(), parent, placement)
        .GetTransform();
}

// A transparent image used as a container over the right 70 percent of the button; the portrait
// keeps to the left part. Switching the returned object on or off shows or hides a whole mode at
// once.
engine::SceneObject& AddGroup(engine::Scene& scene, const char* name, engine::Transform& parent) {
    return WindowWidgets::AddImage(scene, name, parent, Span({0.30F, 0.0F}, {1.0F, 1.0F}), glm::vec4{0.0F})
        .Owner();
}

}  // namespace

// The initialisers depend on each other: the root transform comes before its components, and each
// group before the texts and images placed inside it. Members are initialised in the order of
// their declaration in the class, so moving a field there can make one of these references be used
// too early.
CharacterBuyButton::CharacterBuyButton(engine::Scene& scene, engine::Transform& parent,
                                       shared::Character character, const engine::RectPlacement& placement,
                                       engine::TweenEngine& tweens, engine::Scheduler& scheduler,
                                       const engine::Localisation& localisation)
    : _character(character),
      _tweens(tweens),
      _scheduler(scheduler),
      _localisation(localisation),
      _transform(AddRoot(scene, parent, character, placement)),
      _button(_transform.Owner().AddComponent<engine::Button>()),
      _back(_transform.Owner().AddComponent<engine::Image>()),
      _buyInfo(AddGroup(scene, "BuyInfo", _transform)),
      _buyPriceText(WindowWidgets::AddText(scene, "BuyPriceText", _buyInfo.GetTransform(),
                                           engine::RectPlacement::FillParent(), 44.0F)),
      _upgradeInfo(AddGroup(scene, "UpgradeInfo", _transform)),
      _portrait(WindowWidgets::AddImage(scene, "Portrait", _transform, Span({0.02F, 0.1F}, {0.26F, 0.9F}),
                                        glm::vec4{1.0F})),
      _damageTypeImage(WindowWidgets::AddImage(scene, "DamageTypeImage", _upgradeInfo.GetTransform(),
                                               Span({0.0F, 0.55F}, {0.12F, 1.0F}), glm::vec4{1.0F})),
      _damageBonusText(WindowWidgets::AddText(scene, "DamageBonusText", _upgradeInfo.GetTransform(),
                                              Span({0.3F, 0.55F}, {0.75F, 1.0F}), 34.0F)),
      _upgradePriceText(WindowWidgets::AddText(scene, "UpgradePriceText", _upgradeInfo.GetTransform(),
                                               Span({0.3F, 0.15F}, {1.0F, 0.55F}), 44.0F)),
      _macroUpgradeProgress(WindowWidgets::AddImage(scene, "MacroUpgradeProgress",
                                                    _upgradeInfo.GetTransform(),
                                                    Span({0.0F, 0.0F}, {1.0F, 0.12F}), ProgressColour)),
      _levelText(WindowWidgets::AddText(scene, "LevelText", _upgradeInfo.GetTransform(),
                                        Span({0.75F, 0.55F}, {1.0F, 1.0F}), 40.0F)) {
    // The bar grows from the left as UpdateInfo sets its fill amount.
    _macroUpgradeProgress.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    _clicked = _button.Clicked().Connect<&CharacterBuyButton::OnButtonClick>(*this);
    _pressed = _button.Pressed().Connect<&CharacterBuyButton::OnButtonDown>(*this);
    _released = _button.Released().Connect<&CharacterBuyButton::OnButtonUp>(*this);
}

// A scheduled step captures this button, so none may be left pending once it is destroyed.
CharacterBuyButton::~CharacterBuyButton() {
    StopAutoUpgrade();
}

// Has to run before either UpdateInfo, as both fetch the portrait through the services.
void CharacterBuyButton::Init(CharacterBuyWindow& window, const WindowServices& services) noexcept {
    _window = &window;
    _services = &services;
}

void CharacterBuyButton::UpdateInfo(const config::CharacterBalanceData& charData) {
    // The stored pointer doubles as the mode flag: IsHireMode is true exactly while it is set. The
    // data is not copied and is passed on later by OnButtonClick, so it has to outlive hire mode.
    _balanceData = &charData;
    _buyInfo.SetActive(true);
    _upgradeInfo.SetActive(false);
    WindowSprites::Show(_portrait, _services->sprites.GetCharacterPortrait(_character));
    _price.Set(charData.HirePrice());
    _buyPriceText.SetText(_price.ToString());
}

void CharacterBuyButton::UpdateInfo(const combat::CharacterUpgradeData& upgradeData) {
    // Clearing the pointer leaves hire mode, so from here on presses buy levels and clicks are
    // ignored.
    _balanceData = nullptr;
    _buyInfo.SetActive(false);
    _upgradeInfo.SetActive(true);
    WindowSprites::Show(_portrait, _services->sprites.GetCharacterPortrait(_character));
    if (upgradeData.DamageType != shared::DamageType::None) {
        WindowSprites::Show(_damageTypeImage,
                            _services->sprites.GetCharBuyButtonDamageTypeIcon(upgradeData.DamageType));
    }
    // A character without a damage type has its icon hidden, since the image may still hold the
    // sprite of an earlier update.
    _damageTypeImage.Owner().SetActive(upgradeData.DamageType != shared::DamageType::None);
    _price.Set(upgradeData.UpgradePrice);
    _upgradePriceText.SetText(_price.ToString());
    _damageBonusText.SetText(_localisation.Format(DamageBonusTerm, upgradeData.DamageBonus.ToString()));
    _levelText.SetText(std::to_string(upgradeData.Level));
    // Progress between two macro upgrades: at level 15, with the previous one at 10 and the next
    // at 20, the bar is at 5 / 10 = 0.5. When the span is zero or less, which would break the
    // division, the bar is shown full.
    const int span = upgradeData.NextMacroUpgradeLevel - upgradeData.PrevMacroUpgradeLevel;
    _macroUpgradeProgress.SetFillAmount(
        span > 0 ? static_cast<float>(upgradeData.Level - upgradeData.PrevMacroUpgradeLevel) /
                       static_cast<float>(span)
                 : 1.0F);
}

// Compares against the price shown at the moment, which is the hire price or the next level's
// price depending on the mode. Before Init it answers false.
bool CharacterBuyButton::CanPay() const {
    return _services != nullptr && _services->profile.CanSpendResource(shared::ResourceType::Gold, _price);
}

void CharacterBuyButton::OnGoldChanged() {
    const ui::CharBuyButtonBacks& backs = _services->sprites.charBuyButtonBacks;
    // Being unable to pay is tested first, so the disabled background wins over the Hand's own
    // one.
    const std::string& back = !CanPay()                               ? backs.disableBack
                              : _character == shared::Character::Hand ? backs.handBack
                                                                      : backs.charBack;
    WindowSprites::Show(_back, back);
}

// Hiring acts on the click, while levels are bought on the press, so each handler returns early in
// the other's mode.
void CharacterBuyButton::OnButtonClick(engine::Button& /*button*/) {
    if (!IsHireMode() || !CanPay()) {
        return;
    }
    _window->OpenHire(*_balanceData);
    if (_character == shared::Character::Panda) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::ClickPandaButton);
    }
}

// Buys the first level at once and then schedules the rest of the hold. A press that cannot be
// paid for returns before any scaling.
void CharacterBuyButton::OnButtonDown(engine::Button& /*button*/) {
    if (IsHireMode() || !CanPay()) {
        return;
    }
    ScaleTo(_services->gameConfig.fxSettings.buttonClickScale);
    BuyLevel();
    // Drops a step left over from an earlier press. Overwriting its handle below would leave that
    // chain running with no way to cancel it.
    StopAutoUpgrade();
    ui::IHudTutorial& tutorial = _services->Tutorial();
    // Tested after BuyLevel, so the lesson's one level has already been paid for when the step
    // completes and the hold ends here.
    if (_character == shared::Character::Hand &&
        tutorial.GetActiveAction() == shared::TutorialAction::UpgradeHand) {
        // The lesson is one level: a hold must not spend the gold the next lessons count on.
        tutorial.CompleteTutorialStep(shared::TutorialAction::UpgradeHand);
        // This branch returns before the refresh at the end of the method, so it updates the gold
        // label itself.
        _window->UpdateGold();
        return;
    }
    // The first repeat waits for the start delay and later ones use the shorter chain in
    // AutoUpgradeStep. With a start delay of 0.5 and a delay of 0.1, levels would be bought at 0,
    // 0.5, 0.6, 0.7 and so on.
    _autoUpgradeTask = _scheduler.Delay(_services->gameConfig.charUpgrades.autoUpgradeStartDelay,
                                        [this] { AutoUpgradeStep(); });
    _window->UpdateGold();
}

// Ends the hold. In hire mode the press neither scaled the button nor scheduled anything, so there
// is nothing to undo.
void CharacterBuyButton::OnButtonUp(engine::Button& /*button*/) {
    if (IsHireMode()) {
        return;
    }
    ScaleTo(1.0F);
    StopAutoUpgrade();
}

// Both callers check CanPay first. The order matters: UpdateInfo comes last, so that it reads the
// data of the new level and stores the price the next CanPay will test.
void CharacterBuyButton::BuyLevel() {
    // A copy: the level-up raises the price the button holds.
    const bignum::InfInt price(_price);
    _services->profile.SpendResource(shared::ResourceType::Gold, price);
    _services->roster.UpgradeCharacter(_character);
    UpdateInfo(_services->roster.GetCharacterUpgradeData(_character));
}

void CharacterBuyButton::AutoUpgradeStep() {
    // This task has just fired, so its handle is spent. Clearing it first makes IsAutoUpgrading
    // false if the chain ends below.
    _autoUpgradeTask = {};
    // When the gold runs out the button returns to normal size even though the finger may still be
    // down.
    if (!CanPay()) {
        ScaleTo(1.0F);
        return;
    }
    BuyLevel();
    _window->UpdateGold();
    // Each step schedules the next one only after its own purchase, so at most one step is pending
    // and cancelling that one ends the hold.
    _autoUpgradeTask =
        _scheduler.Delay(_services->gameConfig.charUpgrades.delay, [this] { AutoUpgradeStep(); });
}

// Can be called at any time, including from the window's hide and from the destructor; with an
// empty handle it does nothing.
void CharacterBuyButton::StopAutoUpgrade() {
    if (_autoUpgradeTask != engine::ScheduleHandle{}) {
        _scheduler.Cancel(_autoUpgradeTask);
        _autoUpgradeTask = {};
    }
}

void CharacterBuyButton::ScaleTo(float scale) {
    if (_transform.LocalScale().x == scale) {
        return;
    }
    // The earlier sequence is killed before a new one starts, so that a press and a release in
    // quick succession do not leave two tweens pulling at the same scale.
    _sequence.Kill(false);
    _sequence = _tweens.CreateSequence().Append(engine::Tween::Scale(_transform, scale, ScaleSeconds)).Play();
}

}  // namespace gravetap::windows
