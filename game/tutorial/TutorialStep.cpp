/*
 * Sets a step's action, wave flag and id together; the id comes from the action's enum name, so
 * the two change as one.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/enums/EnumNames.h"

namespace gravetap::tutorial {

using shared::TutorialAction;

TutorialStep TutorialStep::Create(TutorialAction action) {
    return {action, action == TutorialAction::Complete || action == TutorialAction::StartFirstBoss};
}

void TutorialStep::UpdateInfo(TutorialAction action, bool startsNewWave) {
    _action = action;
    _startsNewWave = startsNewWave;
    _id = engine::EnumName(action);
}

}  // namespace gravetap::tutorial
