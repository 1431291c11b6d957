/*
 * Shows a character's weapons or equipment in fixed slots and sends the chosen item to
 * CharacterInfoWindow. Inject has to run before the first OnUpdateInfo, which reads the puzzle
 * collection through the services. A tap hides this window and opens the other one with the item,
 * while OnHideStart opens it without one, so closing leads back there as well.
 */
#include "game/windows/ChangeWeaponWindow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/config/CharacterBalanceData.h"
#include "game/progression/PuzzleManager.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

ChangeWeaponWindow& ChangeWeaponWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                              const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<ChangeWeaponWindow>(scene, windowsParent, {.name = "ChangeWeaponWindow"},
                                                        localisation);
}

ChangeWeaponWindow::ChangeWeaponWindow(const WindowFrame& frame, engine::Scene& scene,
                                       const engine::Localisation& localisation)
    : UpdatableWindowBase(frame.parts), _localisation(localisation) {
    _closeClicked = frame.closeButton.Clicked().Connect<&ChangeWeaponWindow::OnCloseButton>(*this);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The name is kept in a local string so that the pointer from c_str stays valid during the
        // construction of the slot.
        const std::string name = "Slot" + std::to_string(slot);
        _items.push_back(std::make_unique<ChangeWeaponItem>(
            scene, frame.panel, name.c_str(), WindowWidgets::Row(slot, SlotCount, 0.05F, 0.9F)));
    }
}

void ChangeWeaponWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& item : _items) {
        item->SetOnChosen([this](const progression::PuzzleItem& chosen) {
            // The hide is requested before the item is shown, because OnHideStart also asks for
            // CharacterInfoWindow, with no item. The argument carries the item's address, not a
            // copy.
            Hide();
            Windows().ShowWindow<CharacterInfoWindow>(CharacterInfoArgument{&chosen});
        });
    }
}

// Without character data the slots keep whatever they showed before.
void ChangeWeaponWindow::OnUpdateInfo(const ChangeWeaponWindowSettings& settings) {
    if (settings.CharData == nullptr) {
        return;
    }
    const progression::PuzzleManager& puzzles = _services->puzzles;
    const shared::Character character = settings.CharData->Character();
    const bool isEquip = settings.ChangeType == progression::PuzzleType::Equip;
    const auto& list = isEquip ? puzzles.GetEquipPuzzles(character) : puzzles.GetWeaponPuzzles(character);
    // Slot 0 is reserved for the empty item and hidden for weapons; it is not given to the first
    // weapon.
    _items[0]->SetActive(isEquip);
    if (const progression::PuzzleItem* empty = puzzles.GetPuzzle(progression::PuzzleManager::EmptyId);
        isEquip && empty != nullptr) {
        _items[0]->UpdateInfo(*empty, _localisation);
    }
    // The list starts at slot 1 in both modes, hence the shift by one. With three items, slots 1
    // to 3 take entries 0 to 2 and slots 4 to 8 are hidden; entries past the eighth have no slot.
    for (std::size_t slot = 1; slot < _items.size(); ++slot) {
        const bool filled = slot - 1 < list.size();
        _items[slot]->SetActive(filled);
        if (filled) {
            _items[slot]->UpdateInfo(*list[slot - 1], _localisation);
        }
    }
}

void ChangeWeaponWindow::OnHideStart() {
    Windows().ShowWindow<CharacterInfoWindow>(std::nullopt);
}

void ChangeWeaponWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
