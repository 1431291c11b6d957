// The units window: one button per fighter, the Hand first. Hired fighters are levelled up on their
// button (held, it keeps buying); an unhired one's button opens the hire window. The picture of
// each animal not yet hired stands beside the list.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/shared/Character.h"
#include "game/ui/WindowBase.h"
#include "game/windows/CharacterBuyButton.h"

namespace gravetap::engine {
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::config {
class CharacterBalanceData;
}

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class CharacterBuyWindow final : public ui::WindowBase {
public:
    /// The fighters with a button, in order.
    static constexpr shared::Character Fighters[] = {
        shared::Character::Hand,     shared::Character::Panda,    shared::Character::Kitty,
        shared::Character::Lizard,   shared::Character::Racoon,   shared::Character::Pig,
        shared::Character::Hedgehog, shared::Character::Squirrel, shared::Character::Mole};

    /// Builds the window hidden, as the last child of `windowsParent`; the scene owns it.
    static CharacterBuyWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                     engine::TweenEngine& tweens, engine::Scheduler& scheduler,
                                     const engine::Localisation& localisation);

    CharacterBuyWindow(const WindowFrame& frame, engine::Scene& scene, engine::TweenEngine& tweens,
                       engine::Scheduler& scheduler, const engine::Localisation& localisation);

    void Inject(const WindowServices& services);

    /// From a button in hire mode: this window gives way to the hire window for that fighter.
    void OpenHire(const config::CharacterBalanceData& charData);
    void UpdateGold();
    void OnProfileGoldChanged();

    [[nodiscard]] const std::vector<std::unique_ptr<CharacterBuyButton>>& Buttons() const noexcept {
        return _buttons;
    }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void OnShowStart() override;
    void OnDisplayChanged() override;
    void OnHideStart() override;

private:
    void OnCloseClicked(engine::Button& button);
    void UpdateButton(CharacterBuyButton& button);

    engine::SceneObject& _closeButton;
    engine::TextLabel& _goldText;
    std::vector<std::unique_ptr<CharacterBuyButton>> _buttons;
    std::map<shared::Character, engine::SceneObject*> _characterPictures;
    const WindowServices* _services = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _goldChanged;
};

}  // namespace gravetap::windows
