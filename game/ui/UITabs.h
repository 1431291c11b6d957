// A row of tabs: the tab buttons (children of one container, in tab order) select a tab; the
// "selected" looks (children of another, in the same order) show which one is; every change is
// told through TabChangedSignal with the tab's index.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/signals/Connection.h"

namespace gravetap::engine {
class Button;
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::shared {
class TabChangedSignal;
}

namespace gravetap::ui {

class UITabs : public engine::Component {
public:
    /// `tabButtons` holds a button per tab; `activeTabButtons` a look per tab.
    UITabs(engine::Transform& tabButtons, engine::Transform& activeTabButtons,
           shared::TabChangedSignal& onTabChangedSignal) noexcept
        : _deactiveTabButtonsContainer(tabButtons), _activeTabButtonsContainer(activeTabButtons),
          _onTabChangedSignal(onTabChangedSignal) {}

    /// Collects the looks and hides them all; connects the tab buttons.
    void Init();
    void ChangeTab(int index);
    /// The tab whose look was shown before the last change.
    [[nodiscard]] int LastTabIndex() const noexcept { return _lastTabIndex; }
    [[nodiscard]] std::size_t TabCount() const noexcept { return _activeTabButtons.size(); }

protected:
    virtual void OnInit() {}
    virtual void OnChangeTab(int index) { static_cast<void>(index); }

private:
    void OnTabButtonClicked(engine::Button& button);

    engine::Transform& _deactiveTabButtonsContainer;
    engine::Transform& _activeTabButtonsContainer;
    std::vector<engine::SceneObject*> _activeTabButtons;
    std::vector<engine::Button*> _tabButtons;
    std::vector<engine::Connection> _tabButtonConnections;
    int _lastTabIndex = 0;
    shared::TabChangedSignal& _onTabChangedSignal;
};

}  // namespace gravetap::ui
