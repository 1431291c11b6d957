// The arsenal: the gift boxes (how many are left, the open button, the boxes the shop sells and how
// many items stand at each grade), one page per defender for its weapons and one for its
// equipment, and the reveal of what a box gave.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/progression/IBoxReveal.h"
#include "game/progression/PuzzleWindowTab.h"
#include "game/ui/WindowBase.h"
#include "game/windows/BoxContentView.h"
#include "game/windows/PuzzlePage.h"
#include "game/windows/TabRow.h"
#include "game/windows/UpgradeItemUI.h"

namespace gravetap::config {
struct UpgradeBalanceData;
}

namespace gravetap::windows {

struct WindowFrame;

class PuzzleWindow final : public ui::WindowBase, public progression::IBoxReveal {
public:
    static constexpr int BoxOfferCount = 4;
    /// One counter per grade from the simple one up.
    static constexpr int CounterCount = 5;
    static constexpr int PageCount = 8;

    static PuzzleWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                               engine::TweenEngine& tweens, const engine::Localisation& localisation,
                               shared::Signals& signals);

    PuzzleWindow(const WindowFrame& frame, engine::Scene& scene, engine::TweenEngine& tweens,
                 const engine::Localisation& localisation, shared::Signals& signals);

    void Inject(const WindowServices& services);

    /// From the collection, once a box is open.
    void PlayReveal(const progression::OpenedBox& opened) override;

    [[nodiscard]] const BoxContentView& Reveal() const noexcept { return _boxContentView; }
    [[nodiscard]] const PuzzlePage& Page(int index) const noexcept {
        return *_weaponPages[static_cast<std::size_t>(index)];
    }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void Init() override;
    void OnShowStart() override;

private:
    void OnTabChanged(int tab);
    void RefreshBoxTab();
    void FillPages(progression::PuzzleWindowTab tab);
    void UpdateTexts();
    void OnBalanceChanged();
    void OnUpgradePurchased(const config::UpgradeBalanceData& record);
    void OnOpenBoxButtonClick(engine::Button& button);
    void OnCloseButton(engine::Button& button);

    engine::TextLabel& _goldText;
    engine::TextLabel& _gasolineText;
    engine::SceneObject& _boxTab;
    engine::SceneObject& _pagesContainer;
    engine::SceneObject& _handTab;
    engine::TextLabel& _boxCountText;
    WindowWidgets::ButtonWidget _boxOpenButton;
    std::array<engine::TextLabel*, CounterCount> _counters{};
    std::vector<std::unique_ptr<UpgradeItemUI>> _boxItemList;
    std::vector<std::unique_ptr<PuzzlePage>> _weaponPages;
    TabRow _tabsControl;
    BoxContentView _boxContentView;
    const WindowServices* _services = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _openClicked;
    engine::Connection _boxCountChanged;
    engine::Connection _goldChanged;
    engine::Connection _gasolineChanged;
    engine::Connection _purchased;
    engine::Connection _tabChanged;
};

}  // namespace gravetap::windows
