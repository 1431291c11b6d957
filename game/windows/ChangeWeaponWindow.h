// The choice of a weapon or a piece of equipment for the animal being hired: one slot per item of
// its collection, and for equipment a first slot for going without. Leaving without a choice
// returns to the hire window as it was.
#pragma once

#include <memory>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/ui/UpdatableWindowBase.h"
#include "game/windows/ChangeWeaponItem.h"
#include "game/windows/CharacterInfoWindow.h"

namespace gravetap::windows {

class ChangeWeaponWindow final : public ui::UpdatableWindowBase<ChangeWeaponWindowSettings> {
public:
    /// Slot 0 (no equipment) and one per item a fighter can have.
    static constexpr int SlotCount = 9;

    static ChangeWeaponWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                     const engine::Localisation& localisation);

    ChangeWeaponWindow(const WindowFrame& frame, engine::Scene& scene,
                       const engine::Localisation& localisation);

    void Inject(const WindowServices& services);

    [[nodiscard]] const std::vector<std::unique_ptr<ChangeWeaponItem>>& Items() const noexcept {
        return _items;
    }

protected:
    void OnUpdateInfo(const ChangeWeaponWindowSettings& settings) override;
    void OnHideStart() override;

private:
    void OnCloseButton(engine::Button& button);

    std::vector<std::unique_ptr<ChangeWeaponItem>> _items;
    const engine::Localisation& _localisation;
    const WindowServices* _services = nullptr;
    engine::Connection _closeClicked;
};

}  // namespace gravetap::windows
