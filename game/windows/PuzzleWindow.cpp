// The pages stand in two columns of four, the n-th for the n-th animal; the weapons and the
// equipment tabs fill the same pages.
#include "game/windows/PuzzleWindow.h"

#include <fmt/format.h>

#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/UITabs.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowSprites.h"

namespace gravetap::windows {

namespace {

using progression::PuzzleWindowTab;
using shared::PuzzleLevel;
using WindowWidgets::Span;

// The three tab contents share this rectangle, so they lie on top of each other and OnTabChanged
// has to leave just one active.
engine::SceneObject& AddContainer(engine::Scene& scene, const char* name, engine::Transform& panel) {
    return WindowWidgets::AddImage(scene, name, panel, Span({0.02F, 0.02F}, {0.98F, 0.80F}), glm::vec4{0.0F})
        .Owner();
}

/// The n-th page is the defender n + 2: Panda first.
shared::Character PageCharacter(int page) noexcept {
    // A plain cast with no range check: page 0 gives value 2, page 7 gives 9. The order of the
    // Character values therefore decides which page a defender gets.
    return static_cast<shared::Character>(page + 2);
}

}  // namespace

PuzzleWindow& PuzzleWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                  engine::TweenEngine& tweens, const engine::Localisation& localisation,
                                  shared::Signals& signals) {
    return WindowFrame::BuildWindow<PuzzleWindow>(scene, windowsParent, {.name = "PuzzleWindow"}, tweens,
                                                  localisation, signals);
}

// Builds the whole widget tree and connects the close and open buttons, whose connections are not
// tied to the window being enabled. Nothing here needs the game's services; those arrive later
// through Inject, and the contents are filled after that.
PuzzleWindow::PuzzleWindow(const WindowFrame& frame, engine::Scene& scene, engine::TweenEngine& tweens,
                           const engine::Localisation& localisation, shared::Signals& signals)
    : WindowBase(frame.parts),
      _goldText(WindowWidgets::AddText(scene, "GoldText", frame.panel, Span({0.03F, 0.86F}, {0.45F, 0.91F}),
                                       40.0F)),
      _gasolineText(WindowWidgets::AddText(scene, "GasolineText", frame.panel,
                                           Span({0.5F, 0.86F}, {0.95F, 0.91F}), 40.0F)),
      _boxTab(AddContainer(scene, "BoxTab", frame.panel)),
      _pagesContainer(AddContainer(scene, "Pages", frame.panel)),
      _handTab(AddContainer(scene, "HandTab", frame.panel)),
      _boxCountText(WindowWidgets::AddText(scene, "BoxCountText", _boxTab.GetTransform(),
                                           Span({0.05F, 0.85F}, {0.45F, 0.98F}), 56.0F)),
      _boxOpenButton(WindowWidgets::AddButton(scene, "BoxOpenButton", _boxTab.GetTransform(),
                                              Span({0.5F, 0.85F}, {0.95F, 0.98F}), "Open", 48.0F)),
      _tabsControl(TabRow::Build(scene, frame.panel, Span({0.03F, 0.81F}, {0.97F, 0.85F}),
                                 std::array<const char*, 4>{"BoxTab", "WeaponTab", "EquipTab", "HandTab"},
                                 localisation, signals)),
      _boxContentView(scene, frame.panel, tweens) {
    frame.title.SetTerm(localisation, "PuzzleWindowTitle");
    _closeClicked = frame.closeButton.Clicked().Connect<&PuzzleWindow::OnCloseButton>(*this);
    _boxOpenButton.label.SetTerm(localisation, "PuzzleWindowOpenButton");
    _openClicked = _boxOpenButton.button.Clicked().Connect<&PuzzleWindow::OnOpenBoxButtonClick>(*this);

    // The list takes the middle of the box tab, between the count and open button above 0.85 and
    // the grade counters below 0.13.
    engine::Transform& list = WindowWidgets::AddImage(scene, "BoxList", _boxTab.GetTransform(),
                                                      Span({0.0F, 0.15F}, {1.0F, 0.83F}), glm::vec4{0.0F})
                                  .Owner()
                                  .GetTransform();
    for (int index = 0; index < BoxOfferCount; ++index) {
        _boxItemList.push_back(
            std::make_unique<UpgradeItemUI>(scene, list, ("Item" + std::to_string(index)).c_str(),
                                            WindowWidgets::Row(index, BoxOfferCount), localisation));
    }
    engine::Transform& counters = WindowWidgets::AddImage(scene, "Counters", _boxTab.GetTransform(),
                                                          Span({0.0F, 0.0F}, {1.0F, 0.13F}), glm::vec4{0.0F})
                                      .Owner()
                                      .GetTransform();
    // The counters split the strip evenly, so their width follows CounterCount.
    const float width = 1.0F / static_cast<float>(CounterCount);
    for (int index = 0; index < CounterCount; ++index) {
        const float left = width * static_cast<float>(index);
        _counters[static_cast<std::size_t>(index)] =
            &WindowWidgets::AddText(scene, ("Counter" + std::to_string(index)).c_str(), counters,
                                    Span({left, 0.0F}, {left + width, 1.0F}), 36.0F);
    }

    for (int page = 0; page < PageCount; ++page) {
        // Even pages go left and odd ones right, and the integer division moves down a row every
        // two pages. Page 5 is on the right in row 2: its top is 1 - 0.25 * 2 = 0.5, and it spans
        // (0.51, 0.26) to (0.99, 0.5). The 0.01 margins keep neighbours apart.
        const float left = page % 2 == 0 ? 0.0F : 0.5F;
        const float top = 1.0F - 0.25F * static_cast<float>(page / 2);
        _weaponPages.push_back(std::make_unique<PuzzlePage>(
            scene, _pagesContainer.GetTransform(), ("Page" + std::to_string(page)).c_str(),
            Span({left + 0.01F, top - 0.24F}, {left + 0.49F, top}), localisation));
    }

    // The reveal is drawn above the tabs' contents.
    _boxContentView.BringToFront();
}

// Has to come before the window is enabled: OnGOEnable connects nothing while the services are
// missing. Just the address is kept, so the services must outlive their use here.
void PuzzleWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& item : _boxItemList) {
        item->Init(services);
    }
    // Registers this window as the reveal, which is how an opened box gets to PlayReveal.
    services.puzzles.SetReveal(this);
    for (int index = 0; index < CounterCount; ++index) {
        // Counter 0 belongs to grade 1, counter 1 to grade 2 and so on. RefreshBoxTab fills them
        // with the same offset, so the two have to change together.
        _counters[static_cast<std::size_t>(index)]->SetColour(
            WindowSprites::GradeColour(services.sprites, static_cast<PuzzleLevel>(index + 1)));
    }
}

// All contents start hidden; the first tab change decides which one appears.
void PuzzleWindow::Init() {
    _tabsControl.tabs.Init();
    for (engine::SceneObject* content : {&_boxTab, &_pagesContainer, &_handTab}) {
        content->SetActive(false);
    }
}

// Game signals are connected only while the window is enabled, and only once there are services.
// That is why OnTabChanged, RefreshBoxTab and the balance handler use _services without a check.
void PuzzleWindow::OnGOEnable() {
    if (_services == nullptr) {
        return;
    }
    shared::Signals& signals = _services->signals;
    _tabChanged = signals.Get<shared::TabChangedSignal>().Connect<&PuzzleWindow::OnTabChanged>(*this);
    _boxCountChanged =
        signals.Get<shared::BoxCountChangedSingal>().Connect<&PuzzleWindow::RefreshBoxTab>(*this);
    _goldChanged =
        signals.Get<shared::ProfileGoldChangedSignal>().Connect<&PuzzleWindow::OnBalanceChanged>(*this);
    _gasolineChanged =
        signals.Get<shared::ProfileGasolineChangedSignal>().Connect<&PuzzleWindow::OnBalanceChanged>(*this);
    _purchased =
        signals.Get<shared::UpgradePurchasedSignal>().Connect<&PuzzleWindow::OnUpgradePurchased>(*this);
}

// Assigning an empty connection drops the old one, so a disabled window no longer reacts to
// signals. What it misses meanwhile is made up for by OnShowStart, which redraws the balances and
// the box tab and selects a tab again.
void PuzzleWindow::OnGODisable() {
    _tabChanged = {};
    _boxCountChanged = {};
    _goldChanged = {};
    _gasolineChanged = {};
    _purchased = {};
}

void PuzzleWindow::OnShowStart() {
    if (_services == nullptr) {
        return;
    }
    UpdateTexts();
    RefreshBoxTab();
    // The pages are not filled here directly. That is OnTabChanged's work, so its signal has to be
    // connected by this point.
    _tabsControl.tabs.ChangeTab(static_cast<int>(PuzzleWindowTab::WeaponTab));
}

void PuzzleWindow::OnTabChanged(int tab) {
    if (!_tabsControl.IsSelected(tab)) {
        return;  // another window's tabs
    }
    UpdateTexts();
    // The tab index is cast straight to the enum, so the order of the names given to TabRow::Build
    // has to match PuzzleWindowTab.
    const auto chosen = static_cast<PuzzleWindowTab>(tab);
    _boxTab.SetActive(chosen == PuzzleWindowTab::BoxTab);
    // Weapons and equipment share one container; FillPages below swaps what the pages show.
    _pagesContainer.SetActive(chosen == PuzzleWindowTab::WeaponTab || chosen == PuzzleWindowTab::EquipTab);
    _handTab.SetActive(chosen == PuzzleWindowTab::HandTab);
    if (chosen == PuzzleWindowTab::BoxTab) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::ClickBoxTab);
        RefreshBoxTab();
    } else if (chosen == PuzzleWindowTab::WeaponTab || chosen == PuzzleWindowTab::EquipTab) {
        FillPages(chosen);
    }
}

// Redraws the box tab from the managers' current state, so it can be called after any change and
// as often as needed. With no boxes the open button is greyed and disabled and the count is
// hidden, so "x0" is not seen.
void PuzzleWindow::RefreshBoxTab() {
    const progression::PuzzleManager& puzzles = _services->puzzles;
    const int boxes = puzzles.GetBoxCount();
    _boxOpenButton.button.SetInteractable(boxes > 0);
    _boxOpenButton.back.SetColour(boxes > 0 ? WindowWidgets::ButtonColour : WindowWidgets::DisabledColour);
    _boxCountText.Owner().SetActive(boxes > 0);
    _boxCountText.SetText(fmt::format("x{}", boxes));

    const auto& offers = _services->upgrades.GetGiftboxUpgrades();
    // The rows are a fixed set: offers beyond them are not shown, and a row without an offer is
    // hidden and told to forget its last one, so that it does not hold on to an old record.
    for (std::size_t index = 0; index < _boxItemList.size(); ++index) {
        const bool filled = index < offers.size();
        _boxItemList[index]->SetActive(filled);
        if (filled) {
            _boxItemList[index]->UpdateInfo(*offers[index]);
        } else {
            _boxItemList[index]->Forget();
        }
    }

    // The first counter shows the count out of all puzzles, such as "3/40"; the others show a bare
    // count.
    _counters[0]->SetText(
        fmt::format("{}/{}", puzzles.GetPuzzleCountByType(PuzzleLevel::Simple), puzzles.GetAllPuzzleCount()));
    // Starts at 2 because counter 0 is already set above; grade 2 goes to counter 1.
    for (int grade = 2; grade <= CounterCount; ++grade) {
        _counters[static_cast<std::size_t>(grade - 1)]->SetText(
            std::to_string(puzzles.GetPuzzleCountByType(static_cast<PuzzleLevel>(grade))));
    }
}

// Refills every page, whichever of the two tabs is chosen; the tab decides just which list of the
// character's items is asked for.
void PuzzleWindow::FillPages(PuzzleWindowTab tab) {
    const progression::PuzzleManager& puzzles = _services->puzzles;
    for (int page = 0; page < PageCount; ++page) {
        const shared::Character character = PageCharacter(page);
        _weaponPages[static_cast<std::size_t>(page)]->UpdateInfo(character,
                                                                 tab == PuzzleWindowTab::WeaponTab
                                                                     ? puzzles.GetWeaponPuzzles(character)
                                                                     : puzzles.GetEquipPuzzles(character),
                                                                 _services->sprites);
    }
}

void PuzzleWindow::UpdateTexts() {
    _goldText.SetText(_services->profile.GetCurrencyString(shared::ResourceType::Gold));
    _gasolineText.SetText(_services->profile.GetCurrencyString(shared::ResourceType::Gasoline));
}

// A new balance can change what is affordable, so prices are redrawn too. Hidden rows are skipped
// because RefreshBoxTab has made them forget their offer.
void PuzzleWindow::OnBalanceChanged() {
    UpdateTexts();
    for (const auto& item : _boxItemList) {
        if (item->IsActive()) {
            item->UpdatePrice();
        }
    }
}

// The record is not needed: the offers are read again as a whole, since a purchase may change
// which ones there are.
void PuzzleWindow::OnUpgradePurchased(const config::UpgradeBalanceData& /*record*/) {
    RefreshBoxTab();
}

void PuzzleWindow::OnOpenBoxButtonClick(engine::Button& /*button*/) {
    // Checked again here although the button is disabled at zero, so that neither the tutorial
    // step nor OpenBox runs without a box.
    if (_services == nullptr || _services->puzzles.GetBoxCount() == 0) {
        return;
    }
    _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::ClickOpenBoxButton);
    // The result is dropped because the reveal gets the opened box through PlayReveal.
    static_cast<void>(_services->puzzles.OpenBox());
    RefreshBoxTab();
}

// A box may hold no part; the item is then null and the reveal is still played, so the content
// view has to accept a null item. The same goes for a part whose id finds no puzzle. Without
// services nothing is played.
void PuzzleWindow::PlayReveal(const progression::OpenedBox& opened) {
    const progression::PuzzleItem* item =
        opened.part && _services != nullptr ? _services->puzzles.GetPuzzle(opened.part->id) : nullptr;
    if (_services != nullptr) {
        _boxContentView.Play(opened, item, _services->sprites);
    }
}

void PuzzleWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
