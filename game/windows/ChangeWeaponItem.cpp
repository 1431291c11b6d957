/*
 * Ties one button to one collection item and passes a tap on to whoever registered a callback.
 * UpdateInfo stores the address of the item and sets caption, colour and interactability from it;
 * OnClick later hands that same item to the callback. The item is not copied, so it has to stay
 * alive while the slot refers to it.
 */
#include "game/windows/ChangeWeaponItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/windows/PuzzleItemCaption.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

// Creates the button in one call, so the private constructor can bind its four references to the
// parts of a single widget. The label starts empty and UpdateInfo fills it.
WindowWidgets::ButtonWidget Widget(engine::Scene& scene, engine::Transform& parent, const char* name,
                                   const engine::RectPlacement& placement) {
    return WindowWidgets::AddButton(scene, name, parent, placement, "");
}

}  // namespace

ChangeWeaponItem::ChangeWeaponItem(engine::Scene& scene, engine::Transform& parent, const char* name,
                                   const engine::RectPlacement& placement)
    : ChangeWeaponItem(Widget(scene, parent, name, placement)) {}

ChangeWeaponItem::ChangeWeaponItem(const WindowWidgets::ButtonWidget& widget)
    : _object(widget.object), _button(widget.button), _back(widget.back), _puzzleView(widget.label) {
    _clicked = _button.Clicked().Connect<&ChangeWeaponItem::OnClick>(*this);
}

// False until an item has been set. The empty item is let through by its id, whatever its level.
bool ChangeWeaponItem::IsSelectable() const noexcept {
    return _item != nullptr && (_item->Level() > shared::PuzzleLevel::Blocked ||
                                _item->Id() == progression::PuzzleManager::EmptyId);
}

void ChangeWeaponItem::UpdateInfo(const progression::PuzzleItem& item,
                                  const engine::Localisation& localisation) {
    // Has to be stored before IsSelectable is asked, as that reads the stored item and not the
    // argument.
    _item = &item;
    _puzzleView.SetText(PuzzleItemCaption(item, localisation));
    const bool selectable = IsSelectable();
    _button.SetInteractable(selectable);
    _back.SetColour(selectable ? WindowWidgets::ButtonColour : WindowWidgets::DisabledColour);
}

void ChangeWeaponItem::SetActive(bool active) {
    _object.SetActive(active);
}

// Checks the item again at the moment of the tap, so a level that changed since UpdateInfo counts.
// The callback is tested too, since calling an empty std::function throws.
void ChangeWeaponItem::OnClick(engine::Button& /*button*/) {
    if (_item != nullptr && _onChosen && IsSelectable()) {
        _onChosen(*_item);
    }
}

}  // namespace gravetap::windows
