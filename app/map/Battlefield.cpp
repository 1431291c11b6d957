// Switching layouts is a plain activation change, so it can follow a window being resized; the map
// data decides which layout serves the shape.
#include "app/map/Battlefield.h"

#include "engine/scene/SceneObject.h"
#include "game/waves/MapData.h"
#include "game/waves/ScreenShape.h"

namespace gravetap::app {

engine::SceneObject* Battlefield::SelectSpawnLayout(bool isTallScreen) const {
    waves::SpawnControllerContainer* selected = mapData->SelectContainer(
        isTallScreen ? waves::ScreenShape::TallFactor : waves::ScreenShape::WideFactor);
    return selected == nullptr ? nullptr : &selected->Owner();
}

}  // namespace gravetap::app
