// The tab buttons find their index by their place among the container's children, so the scene
// decides the order once.
#include "game/ui/UITabs.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/shared/Signals.h"

namespace gravetap::ui {

// Pairs buttons with looks purely by child position, so both containers must list the tabs in the
// same order. Init fills the lists and leaves no look shown until ChangeTab is called. A click
// runs through OnTabButtonClicked into ChangeTab, which switches the looks, then calls the
// subclass hook, then fires the signal.
void UITabs::Init() {
    _activeTabButtons.clear();
    for (engine::Transform* child : _activeTabButtonsContainer.Children()) {
        _activeTabButtons.push_back(&child->Owner());
        child->Owner().SetActive(false);
    }
    _tabButtons.clear();
    _tabButtonConnections.clear();
    for (engine::Transform* child : _deactiveTabButtonsContainer.Children()) {
        engine::Button* button = child->Owner().GetComponent<engine::Button>();
        // A child without a button is kept as null, so the buttons after it keep their tab index.
        _tabButtons.push_back(button);
        if (button != nullptr) {
            _tabButtonConnections.push_back(button->Clicked().Connect<&UITabs::OnTabButtonClicked>(*this));
        }
    }
    _lastTabIndex = 0;
    OnInit();
}

void UITabs::ChangeTab(int index) {
    for (std::size_t i = 0; i < _activeTabButtons.size(); ++i) {
        engine::SceneObject& look = *_activeTabButtons[i];
        // Read before SetActive below changes this look: going from tab 0 to tab 2 records 0.
        if (look.ActiveSelf()) {
            _lastTabIndex = static_cast<int>(i);
        }
        look.SetActive(static_cast<int>(i) == index);
    }
    OnChangeTab(index);
    _onTabChangedSignal.Fire(index);
}

void UITabs::OnTabButtonClicked(engine::Button& button) {
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        if (_tabButtons[i] == &button) {
            ChangeTab(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace gravetap::ui
