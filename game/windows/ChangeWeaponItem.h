// One slot of a weapon window: an item of the collection on a button, which can be chosen once the
// item has left its blocked grade (the empty equipment can always be chosen).
#pragma once

#include <functional>

#include "engine/signals/Connection.h"
#include "engine/ui/RectLayout.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::engine {
class Button;
class Image;
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::progression {
class PuzzleItem;
}

namespace gravetap::windows {

class ChangeWeaponItem {
public:
    ChangeWeaponItem(engine::Scene& scene, engine::Transform& parent, const char* name,
                     const engine::RectPlacement& placement);
    ChangeWeaponItem(const ChangeWeaponItem&) = delete;
    ChangeWeaponItem& operator=(const ChangeWeaponItem&) = delete;

    /// What a tap on a selectable item does.
    void SetOnChosen(std::function<void(const progression::PuzzleItem&)> onChosen) {
        _onChosen = std::move(onChosen);
    }
    void UpdateInfo(const progression::PuzzleItem& item, const engine::Localisation& localisation);
    void SetActive(bool active);

    [[nodiscard]] const progression::PuzzleItem* Item() const noexcept { return _item; }
    [[nodiscard]] bool IsSelectable() const noexcept;

private:
    explicit ChangeWeaponItem(const WindowWidgets::ButtonWidget& widget);
    void OnClick(engine::Button& button);

    engine::SceneObject& _object;
    engine::Button& _button;
    engine::Image& _back;
    engine::TextLabel& _puzzleView;
    const progression::PuzzleItem* _item = nullptr;
    std::function<void(const progression::PuzzleItem&)> _onChosen;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
