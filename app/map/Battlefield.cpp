// Switching layouts is a plain activation change, so it can follow a window being resized; the map
// data decides which layout serves the shape.
#include "app/map/Battlefield.h"

#include "engine/scene/SceneObject.h"
#include "game/world/MapData.h"
#include "game/world/ScreenShape.h"

namespace gravetap::app {

engine::SceneObject* Battlefield::SelectSpawnLayout(bool isTallScreen) const {
    world::SpawnControllerContainer* selected = mapData->SelectContainer(
        isTallScreen ? world::ScreenShape::TallFactor : world::ScreenShape::WideFactor);
    return selected == nullptr ? nullptr : &selected->Owner();
}

}  // namespace gravetap::app
