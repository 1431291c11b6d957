/*
 * Turns the tutorial's current state into one JSON object. The manager supplies progress, unlocks
 * and text, while the overlay window supplies what is shown at the moment, so the two can be
 * compared in one reply. Enum values go out by name, and both lists keep the order their source
 * gives.
 */
#include "app/drive/TutorialReport.h"

#include <nlohmann/json.hpp>

#include "app/drive/ScenePath.h"
#include "engine/enums/EnumNames.h"
#include "game/tutorial/TutorialManager.h"
#include "game/windows/TutorialWindow.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeTutorial(const tutorial::TutorialManager& tutorial,
                                        const windows::TutorialWindow& overlay) {
    using nlohmann::ordered_json;
    ordered_json remaining = ordered_json::array();
    for (const tutorial::TutorialStep& step : tutorial.RemainingSteps()) {
        remaining.push_back(step.Id());
    }
    ordered_json unlocks = ordered_json::array();
    for (const tutorial::TutorialUnlocks unlock : tutorial.Unlocks()) {
        unlocks.push_back(engine::EnumName(unlock));
    }
    // The finger may have no target; the key then reads null, otherwise it holds the target's
    // scene path.
    const engine::SceneObject* finger = overlay.FingerTarget();
    return ordered_json{
        {"enabled", tutorial.IsTutorialEnabled()},
        {"step", engine::EnumName(tutorial.ActiveAction())},
        {"remaining", std::move(remaining)},
        {"stage", engine::EnumName(tutorial.GetUIUnlockState())},
        {"unlocks", std::move(unlocks)},
        {"text", tutorial.TutorialText()},
        {"overlay", overlay.ShownAction() == shared::TutorialAction::None
                        ? ordered_json(nullptr)
                        : ordered_json(engine::EnumName(overlay.ShownAction()))},
        {"finger", finger != nullptr ? ordered_json(PathOf(*finger)) : ordered_json(nullptr)},
    };
}

}  // namespace gravetap::app
