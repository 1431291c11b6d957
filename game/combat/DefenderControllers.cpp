#include "game/combat/DefenderControllers.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/HedgehogController.h"
#include "game/combat/KittyController.h"
#include "game/combat/LizardController.h"
#include "game/combat/MoleController.h"
#include "game/combat/PandaController.h"
#include "game/combat/PigController.h"
#include "game/combat/RacoonController.h"
#include "game/combat/SquirrelContorller.h"

namespace gravetap::combat {

CharController& DefenderControllers::Add(engine::SceneObject& root, shared::Character character,
                                         const CharController::Services& services,
                                         const CharController::Parts& parts) {
    switch (character) {
        case shared::Character::Panda:
            return root.AddComponent<PandaController>(character, services, parts);
        case shared::Character::Kitty:
            return root.AddComponent<KittyController>(character, services, parts);
        case shared::Character::Lizard:
            return root.AddComponent<LizardController>(character, services, parts);
        case shared::Character::Racoon:
            return root.AddComponent<RacoonController>(character, services, parts);
        case shared::Character::Pig:
            return root.AddComponent<PigController>(character, services, parts);
        case shared::Character::Hedgehog:
            return root.AddComponent<HedgehogController>(character, services, parts);
        case shared::Character::Squirrel:
            return root.AddComponent<SquirrelContorller>(character, services, parts);
        case shared::Character::Mole:
            return root.AddComponent<MoleController>(character, services, parts);
        default:
            break;
    }
    throw std::invalid_argument(fmt::format("defender {}: not one of the eight animals", engine::EnumName(character)));
}

}  // namespace gravetap::combat
