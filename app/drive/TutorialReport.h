// What automation reads about the tutorial: the step being taught, the steps still to come, the
// interface's stage, the lessons learnt and the tutorial line under the HUD.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::tutorial {
class TutorialManager;
}
namespace gravetap::windows {
class TutorialWindow;
}

namespace gravetap::app {

/// `enabled`, `step` (the active action's name), `remaining` (names, in order), `stage`, `unlocks`
/// (names, in the order reached), `text` (the tutorial line; "" when it is hidden), `overlay` (the
/// action of the page shown, or null) and `finger` (the path of what the finger points at, or null).
[[nodiscard]] nlohmann::ordered_json DescribeTutorial(const tutorial::TutorialManager& tutorial,
                                                      const windows::TutorialWindow& overlay);

}  // namespace gravetap::app
