// The currency tabs share one column of views. After a purchase the shown tab is filled again
// whatever the currency: a bought offer may be gone, and no view may keep pointing at it.
#include "game/windows/UpgradesWindow.h"

#include <array>
#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "game/ui/UITabs.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"

namespace gravetap::windows {

namespace {

using progression::UpgradeTab;
using WindowWidgets::Span;

// The image has zero alpha and serves only as an area to lay views out in. Both containers get the
// same rectangle, so just one of them may be active at a time.
engine::SceneObject& AddContainer(engine::Scene& scene, const char* name, engine::Transform& panel) {
    return WindowWidgets::AddImage(scene, name, panel, Span({0.03F, 0.03F}, {0.97F, 0.78F}), glm::vec4{0.0F})
        .Owner();
}

// Names the views Item0, Item1 and so on, and gives each its row out of `count`. UpgradeItemUI can
// be neither copied nor moved, so the vector holds pointers and may grow without touching the
// views.
void FillColumn(engine::Scene& scene, engine::Transform& parent, int count,
                const engine::Localisation& localisation, std::vector<std::unique_ptr<UpgradeItemUI>>& into) {
    for (int index = 0; index < count; ++index) {
        const std::string name = "Item" + std::to_string(index);
        into.push_back(std::make_unique<UpgradeItemUI>(scene, parent, name.c_str(),
                                                       WindowWidgets::Row(index, count), localisation));
    }
}

// The default also catches the actual tab, which has no single currency; UpdateScroll returns
// before it would ask for one.
shared::ResourceType CurrencyOf(UpgradeTab tab) noexcept {
    switch (tab) {
        case UpgradeTab::Gold:
            return shared::ResourceType::Gold;
        case UpgradeTab::Medals:
            return shared::ResourceType::Medals;
        default:
            return shared::ResourceType::Gasoline;
    }
}

}  // namespace

// Localisation and signals are passed on to the constructor after the frame and the scene. The
// window comes back with its root already inactive.
UpgradesWindow& UpgradesWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                      const engine::Localisation& localisation, shared::Signals& signals) {
    return WindowFrame::BuildWindow<UpgradesWindow>(scene, windowsParent, {.name = "UpgradesWindow"},
                                                    localisation, signals);
}

// Builds widgets only, since the services arrive later through Inject. Both containers start
// hidden and stay so until OnTabChanged picks one. The close button is connected here once, unlike
// the signals, which follow the enabling of the object.
UpgradesWindow::UpgradesWindow(const WindowFrame& frame, engine::Scene& scene,
                               const engine::Localisation& localisation, shared::Signals& signals)
    : UpdatableWindowBase(frame.parts),
      _goldText(WindowWidgets::AddText(scene, "GoldText", frame.panel, Span({0.03F, 0.86F}, {0.33F, 0.91F}),
                                       40.0F)),
      _medalsText(WindowWidgets::AddText(scene, "MedalsText", frame.panel,
                                         Span({0.35F, 0.86F}, {0.65F, 0.91F}), 40.0F)),
      _gasolineText(WindowWidgets::AddText(scene, "GasolineText", frame.panel,
                                           Span({0.67F, 0.86F}, {0.97F, 0.91F}), 40.0F)),
      _actualContainer(AddContainer(scene, "ActualContainer", frame.panel)),
      _otherContainer(AddContainer(scene, "OtherContainer", frame.panel)),
      // Tab 1 has no page: the currency tabs keep the indexes of their currencies' names.
      _tabsControl(TabRow::Build(scene, frame.panel, Span({0.03F, 0.79F}, {0.97F, 0.85F}),
                                 std::array<const char*, 5>{"Actual", "", "Gold", "Medals", "Gasoline"},
                                 localisation, signals)) {
    frame.title.SetTerm(localisation, "UpgradesWindowTitle");
    _closeClicked = frame.closeButton.Clicked().Connect<&UpgradesWindow::OnCloseButton>(*this);
    FillColumn(scene, _actualContainer.GetTransform(), 3, localisation, _actualItems);
    FillColumn(scene, _otherContainer.GetTransform(), OtherItemsCount, localisation, _otherItems);
    _actualContainer.SetActive(false);
    _otherContainer.SetActive(false);
}

// Has to run before the window is enabled for the first time: OnGOEnable connects nothing without
// services, and a later Inject does not make up for it until the next enabling.
void UpgradesWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& item : _actualItems) {
        item->Init(services);
    }
    for (const auto& item : _otherItems) {
        item->Init(services);
    }
}

void UpgradesWindow::Init() {
    _onShowTab = UpgradeTab::Actual;
    _tabsControl.tabs.Init();
}

// The tab, purchase and balance handlers use `_services` unchecked; that holds because they are
// connected only past this null test. The three balance signals share one handler, which rereads
// all the balances.
void UpgradesWindow::OnGOEnable() {
    if (_services == nullptr) {
        return;
    }
    shared::Signals& signals = _services->signals;
    _tabChanged = signals.Get<shared::TabChangedSignal>().Connect<&UpgradesWindow::OnTabChanged>(*this);
    _purchased =
        signals.Get<shared::UpgradePurchasedSignal>().Connect<&UpgradesWindow::OnUpgradePurchased>(*this);
    _goldChanged =
        signals.Get<shared::ProfileGoldChangedSignal>().Connect<&UpgradesWindow::OnBalanceChanged>(*this);
    _medalsChanged =
        signals.Get<shared::ProfileMedalsChangedSignal>().Connect<&UpgradesWindow::OnBalanceChanged>(*this);
    _gasolineChanged =
        signals.Get<shared::ProfileGasolineChangedSignal>().Connect<&UpgradesWindow::OnBalanceChanged>(*this);
}

// Drops the five connections made in OnGOEnable, so a hidden shop does no work when balances
// change. OnShowStart reads everything afresh.
void UpgradesWindow::OnGODisable() {
    _tabChanged = {};
    _purchased = {};
    _goldChanged = {};
    _medalsChanged = {};
    _gasolineChanged = {};
}

// The offers are not filled here but in OnTabChanged, once the tab change is signalled. The cast
// there and the one here require each UpgradeTab value to equal its tab's index in the row.
void UpgradesWindow::OnShowStart() {
    if (_services == nullptr) {
        return;
    }
    UpdateBalances();
    _tabsControl.tabs.ChangeTab(static_cast<int>(_onShowTab));
    TopUpForFirstPurchase();
}

// While the first purchase is being taught the player holds exactly enough for it, whatever the
// waves have paid so far.
void UpgradesWindow::TopUpForFirstPurchase() {
    using shared::TutorialAction;
    // These are the steps that get the top-up. A tutorial step added ahead of the first purchase
    // must be listed here too, or the player may come to the shop short of gold.
    switch (_services->Tutorial().GetActiveAction()) {
        case TutorialAction::CollectOneThousand:
        case TutorialAction::OpenBarricadesWindowBlock:
        case TutorialAction::OpenBarricadesWindowNoBlock:
        case TutorialAction::BuyFirstUpgrade:
            break;
        default:
            return;
    }
    const bignum::InfInt target(FirstPurchaseGold);
    // Adds only what is missing: 640 gold gets 360 more, while 1500 is left alone. Opening the
    // shop again adds nothing unless the balance has dropped below 1000.
    if (_services->profile.Gold() < target) {
        _services->profile.AddGold(target - _services->profile.Gold());
    }
}

// Resets the requested tab, so one passed through OnUpdateInfo counts for a single showing. The
// tutorial step is reported at every hiding, whichever step is active.
void UpgradesWindow::OnHideStart() {
    _onShowTab = UpgradeTab::Actual;
    if (_services != nullptr) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::WaitForWindowClose);
    }
}

void UpgradesWindow::OnTabChanged(int tab) {
    if (!_tabsControl.IsSelected(tab)) {
        return;  // another window's tabs
    }
    _currentTab = static_cast<UpgradeTab>(tab);
    _actualContainer.SetActive(_currentTab == UpgradeTab::Actual);
    _otherContainer.SetActive(_currentTab != UpgradeTab::Actual);
    UpdateScroll(_currentTab);
}

// Reuses the fixed views instead of creating any: each is given an offer, or is hidden and made to
// forget its old one. Hiding alone would leave a pointer to an offer that may no longer exist.
void UpgradesWindow::UpdateScroll(UpgradeTab tab) {
    progression::UpgradeManager& shop = _services->upgrades;
    if (tab == UpgradeTab::Actual) {
        const auto actual = shop.GetActualUpgrades();
        // The views set the bound, so GetActualUpgrades must give an entry for each of the three,
        // with null for a currency that has nothing to show.
        for (std::size_t index = 0; index < _actualItems.size(); ++index) {
            UpgradeItemUI& view = *_actualItems[index];
            // A currency without a visible offer leaves its view empty.
            view.SetActive(actual[index] != nullptr);
            if (actual[index] != nullptr) {
                view.UpdateInfo(*actual[index]);
            } else {
                view.Forget();
            }
        }
        return;
    }
    // A null list counts as an empty one: the loop at the end then hides all the views.
    const progression::UpgradeManager::OfferList* list = shop.GetUpgradesByPriceType(CurrencyOf(tab));
    std::size_t next = 0;
    if (list != nullptr) {
        for (progression::UpgradeInfo* offer : *list) {
            if (next == _otherItems.size()) {
                break;
            }
            // An invisible offer takes no view, except on the gasoline tab, where it is listed as
            // well. With ten gold offers and the third invisible, the eight views show offers 1, 2
            // and 4 to 9, and the tenth is left out.
            if (tab == UpgradeTab::Gasoline || offer->IsVisible()) {
                _otherItems[next]->SetActive(true);
                _otherItems[next]->UpdateInfo(*offer);
                ++next;
            }
        }
    }
    // Views past the list show nothing rather than an offer of another tab.
    for (; next < _otherItems.size(); ++next) {
        _otherItems[next]->SetActive(false);
        _otherItems[next]->Forget();
    }
}

// The record is not needed, because the views are refilled from the shop rather than patched.
void UpgradesWindow::OnUpgradePurchased(const config::UpgradeBalanceData& /*record*/) {
    UpdateBalances();
    // The actual offers are filled again whatever was bought: a hidden view must not keep an offer the
    // shop has let go.
    UpdateScroll(UpgradeTab::Actual);
    if (_currentTab != UpgradeTab::Actual) {
        UpdateScroll(_currentTab);
    }
}

// Rereads prices only; which offers are shown does not change here. Views on the hidden tab are
// skipped, as they get their offers again from UpdateScroll when that tab is opened.
void UpgradesWindow::OnBalanceChanged() {
    UpdateBalances();
    for (const auto& item : _actualItems) {
        if (item->IsActive()) {
            item->UpdatePrice();
        }
    }
    for (const auto& item : _otherItems) {
        if (item->IsActive()) {
            item->UpdatePrice();
        }
    }
}

// May be called before Inject, hence the test that OnBalanceChanged itself does not make.
void UpgradesWindow::OnDisplayChanged() {
    if (_services == nullptr) {
        return;
    }
    OnBalanceChanged();
}

void UpgradesWindow::UpdateBalances() {
    const save::ProfileManager& profile = _services->profile;
    _goldText.SetText(profile.Gold().ToString());
    _medalsText.SetText(profile.Medals().ToString());
    _gasolineText.SetText(std::to_string(profile.Gasoline()));
}

void UpgradesWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
