// Only the chosen page is active, so the hidden pages do no work.
#include "game/ui/GameObjectTabs.h"

#include "engine/scene/SceneObject.h"

namespace gravetap::ui {

void GameObjectTabs::OnInit() {
    for (engine::SceneObject* content : _tabsObjects) {
        content->SetActive(false);
    }
}

void GameObjectTabs::OnChangeTab(int index) {
    for (std::size_t i = 0; i < _tabsObjects.size(); ++i) {
        _tabsObjects[i]->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace gravetap::ui
