// The shop: the three balances and the offers on tabs. The actual tab shows the cheapest offer of
// each currency; the gold, medals and gasoline tabs list that currency's offers. It opens on the
// tab it is given, or on the actual tab.
#pragma once

#include <memory>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/progression/UpgradeTab.h"
#include "game/ui/UpdatableWindowBase.h"
#include "game/windows/TabRow.h"
#include "game/windows/UpgradeItemUI.h"

namespace gravetap::config {
struct UpgradeBalanceData;
}

namespace gravetap::windows {

struct WindowFrame;

class UpgradesWindow final : public ui::UpdatableWindowBase<progression::UpgradeTab> {
public:
    /// Views shared by the currency tabs.
    static constexpr int OtherItemsCount = 8;
    /// The gold the shop tops the balance up to while the first purchase is taught.
    static constexpr int FirstPurchaseGold = 1000;

    static UpgradesWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                 const engine::Localisation& localisation, shared::Signals& signals);

    UpgradesWindow(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation,
                   shared::Signals& signals);

    void Inject(const WindowServices& services);

    [[nodiscard]] progression::UpgradeTab OnShowTab() const noexcept { return _onShowTab; }
    [[nodiscard]] const std::vector<std::unique_ptr<UpgradeItemUI>>& ActualItems() const noexcept {
        return _actualItems;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<UpgradeItemUI>>& OtherItems() const noexcept {
        return _otherItems;
    }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void Init() override;
    void OnShowStart() override;
    void OnDisplayChanged() override;
    void OnHideStart() override;
    void OnUpdateInfo(const progression::UpgradeTab& tab) override { _onShowTab = tab; }

private:
    void OnTabChanged(int tab);
    void UpdateScroll(progression::UpgradeTab tab);
    void OnUpgradePurchased(const config::UpgradeBalanceData& record);
    void OnBalanceChanged();
    void TopUpForFirstPurchase();
    void UpdateBalances();
    void OnCloseButton(engine::Button& button);

    engine::TextLabel& _goldText;
    engine::TextLabel& _medalsText;
    engine::TextLabel& _gasolineText;
    engine::SceneObject& _actualContainer;
    engine::SceneObject& _otherContainer;
    std::vector<std::unique_ptr<UpgradeItemUI>> _actualItems;
    std::vector<std::unique_ptr<UpgradeItemUI>> _otherItems;
    TabRow _tabsControl;
    progression::UpgradeTab _currentTab = progression::UpgradeTab::Actual;
    progression::UpgradeTab _onShowTab = progression::UpgradeTab::Actual;
    const WindowServices* _services = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _purchased;
    engine::Connection _goldChanged;
    engine::Connection _medalsChanged;
    engine::Connection _gasolineChanged;
    engine::Connection _tabChanged;
};

}  // namespace gravetap::windows
