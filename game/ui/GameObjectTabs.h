// Tabs that each show one content object: the shop's and the arsenal's pages.
#pragma once

#include <utility>
#include <vector>

#include "game/ui/UITabs.h"

namespace gravetap::ui {

class GameObjectTabs final : public UITabs {
public:
    GameObjectTabs(engine::Transform& tabButtons, engine::Transform& activeTabButtons,
                   shared::TabChangedSignal& onTabChangedSignal, std::vector<engine::SceneObject*> tabsObjects)
        : UITabs(tabButtons, activeTabButtons, onTabChangedSignal), _tabsObjects(std::move(tabsObjects)) {}

protected:
    void OnInit() override;
    void OnChangeTab(int index) override;

private:
    std::vector<engine::SceneObject*> _tabsObjects;
};

}  // namespace gravetap::ui
