// One fighter's button in the units window. An unhired fighter's button shows the hire price and
// opens the hire window; a hired one's shows the level, the damage a level adds and the price of the
// next one, and buys levels: one on the press, then, while the finger stays down, one after the
// start delay and one per delay after that, until the finger lifts or the gold runs out.
#pragma once

#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/RectLayout.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"

namespace gravetap::engine {
class Button;
class Image;
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::combat {
class CharacterUpgradeData;
}
namespace gravetap::config {
class CharacterBalanceData;
}

namespace gravetap::windows {

class CharacterBuyWindow;
struct WindowServices;

class CharacterBuyButton {
public:
    static constexpr float ScaleSeconds = 0.1F;
    /// The localised line of what a level adds; {0} the damage bonus.
    static constexpr const char* DamageBonusTerm = "CharBuyButtonDamageBonusText";

    /// Builds the button's widgets under `parent`, named after the fighter.
    CharacterBuyButton(engine::Scene& scene, engine::Transform& parent, shared::Character character,
                       const engine::RectPlacement& placement, engine::TweenEngine& tweens,
                       engine::Scheduler& scheduler, const engine::Localisation& localisation);
    ~CharacterBuyButton();
    CharacterBuyButton(const CharacterBuyButton&) = delete;
    CharacterBuyButton& operator=(const CharacterBuyButton&) = delete;

    void Init(CharacterBuyWindow& window, const WindowServices& services) noexcept;
    /// Hire mode.
    void UpdateInfo(const config::CharacterBalanceData& charData);
    /// Upgrade mode.
    void UpdateInfo(const combat::CharacterUpgradeData& upgradeData);
    /// The background: coloured when the price can be paid, grey otherwise.
    void OnGoldChanged();
    /// Ends a running hold: the window hides or the finger is gone.
    void StopAutoUpgrade();

    [[nodiscard]] shared::Character Character() const noexcept { return _character; }
    [[nodiscard]] bool IsHireMode() const noexcept { return _balanceData != nullptr; }
    [[nodiscard]] const bignum::InfInt& Price() const noexcept { return _price; }
    [[nodiscard]] bool IsAutoUpgrading() const noexcept {
        return _autoUpgradeTask != engine::ScheduleHandle{};
    }
    [[nodiscard]] engine::Transform& GetTransform() const noexcept { return _transform; }

private:
    void OnButtonClick(engine::Button& button);
    void OnButtonDown(engine::Button& button);
    void OnButtonUp(engine::Button& button);
    [[nodiscard]] bool CanPay() const;
    /// Pays and takes one level; the button shows the next.
    void BuyLevel();
    void AutoUpgradeStep();
    void ScaleTo(float scale);

    shared::Character _character;
    engine::TweenEngine& _tweens;
    engine::Scheduler& _scheduler;
    const engine::Localisation& _localisation;
    engine::Transform& _transform;
    engine::Button& _button;
    engine::Image& _back;
    engine::SceneObject& _buyInfo;
    engine::TextLabel& _buyPriceText;
    engine::SceneObject& _upgradeInfo;
    engine::Image& _portrait;
    engine::Image& _damageTypeImage;
    engine::TextLabel& _damageBonusText;
    engine::TextLabel& _upgradePriceText;
    engine::Image& _macroUpgradeProgress;
    engine::TextLabel& _levelText;
    const config::CharacterBalanceData* _balanceData = nullptr;
    bignum::InfInt _price;
    engine::ScheduleHandle _autoUpgradeTask{};
    engine::SequenceHandle _sequence;
    CharacterBuyWindow* _window = nullptr;
    const WindowServices* _services = nullptr;
    engine::Connection _clicked;
    engine::Connection _pressed;
    engine::Connection _released;
};

}  // namespace gravetap::windows
