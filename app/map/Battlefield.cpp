// Switching layouts is a plain activation change, so it can follow a window being resized.
#include "app/map/Battlefield.h"

#include "engine/scene/SceneObject.h"

namespace gravetap::app {

engine::SceneObject* Battlefield::SelectSpawnLayout(bool isTallScreen) const {
    const int factor = isTallScreen ? 1 : 0;
    engine::SceneObject* selected = nullptr;
    for (const SpawnLayoutObject& layout : spawnLayouts) {
        const bool isSelected = selected == nullptr && layout.factor == factor;
        if (isSelected) {
            selected = layout.container;
        }
        layout.container->SetActive(isSelected);
    }
    return selected;
}

}  // namespace gravetap::app
