// Which controller class fights for which animal: the one place that maps the eight animals to
// their controllers, for the defender builder and anything else that puts a defender together.
#pragma once

#include "game/combat/CharController.h"
#include "game/shared/Character.h"

namespace gravetap::engine {
class SceneObject;
}

namespace gravetap::combat::DefenderControllers {

/// Adds the animal's own controller to `root`. Throws std::invalid_argument for a character that
/// is not one of the eight animals.
CharController& Add(engine::SceneObject& root, shared::Character character,
                    const CharController::Services& services, const CharController::Parts& parts);

}  // namespace gravetap::combat::DefenderControllers
