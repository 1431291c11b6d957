// One offer of the shop on screen: kind icon or defender portrait, title, description and a price
// button, coloured when the price can be paid and grey otherwise, or a lock while the tutorial has
// not opened the offer's kind. Tapping the item or its price buys it.
#pragma once

#include "engine/signals/Connection.h"
#include "engine/ui/RectLayout.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::engine {
class Localisation;
}
namespace gravetap::progression {
class UpgradeInfo;
}

namespace gravetap::windows {

struct WindowServices;

class UpgradeItemUI {
public:
    UpgradeItemUI(engine::Scene& scene, engine::Transform& parent, const char* name,
                  const engine::RectPlacement& placement, const engine::Localisation& localisation);
    UpgradeItemUI(const UpgradeItemUI&) = delete;
    UpgradeItemUI& operator=(const UpgradeItemUI&) = delete;

    void Init(const WindowServices& services) noexcept { _services = &services; }
    /// Shows the offer and keeps it until another is given.
    void UpdateInfo(progression::UpgradeInfo& offer);
    /// Re-reads whether the price can be paid; the access stays as it was read.
    void UpdatePrice();
    void SetActive(bool active);
    /// On screen: itself and its tab shown.
    [[nodiscard]] bool IsActive() const noexcept;
    [[nodiscard]] const progression::UpgradeInfo* Offer() const noexcept { return _upgradeInfo; }
    /// The offer can be bought now: open and affordable.
    [[nodiscard]] bool IsBuyable() const noexcept;
    /// Forgets the offer: a bought one may be gone.
    void Forget() noexcept { _upgradeInfo = nullptr; }

private:
    void OnClick(engine::Button& button);

    const engine::Localisation& _localisation;
    WindowWidgets::ButtonWidget _item;
    WindowWidgets::ButtonWidget _priceButton;
    engine::TextLabel& _title;
    engine::TextLabel& _description;
    engine::Image& _icon;
    engine::Image& _portrait;
    engine::Image& _priceIcon;
    engine::SceneObject& _lockPriceObject;
    progression::UpgradeInfo* _upgradeInfo = nullptr;
    bool _upgradeEnabled = false;
    const WindowServices* _services = nullptr;
    engine::Connection _itemClicked;
    engine::Connection _priceClicked;
};

}  // namespace gravetap::windows
