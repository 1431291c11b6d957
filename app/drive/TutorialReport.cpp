#include "app/drive/TutorialReport.h"

#include <nlohmann/json.hpp>

#include "engine/enums/EnumNames.h"
#include "game/tutorial/TutorialManager.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeTutorial(const tutorial::TutorialManager& tutorial) {
    using nlohmann::ordered_json;
    ordered_json remaining = ordered_json::array();
    for (const tutorial::TutorialStep& step : tutorial.RemainingSteps()) {
        remaining.push_back(step.Id());
    }
    ordered_json unlocks = ordered_json::array();
    for (const tutorial::TutorialUnlocks unlock : tutorial.Unlocks()) {
        unlocks.push_back(engine::EnumName(unlock));
    }
    return ordered_json{
        {"enabled", tutorial.IsTutorialEnabled()},
        {"step", engine::EnumName(tutorial.ActiveAction())},
        {"remaining", std::move(remaining)},
        {"stage", engine::EnumName(tutorial.GetUIUnlockState())},
        {"unlocks", std::move(unlocks)},
        {"text", tutorial.TutorialText()},
    };
}

}  // namespace gravetap::app
