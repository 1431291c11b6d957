// One step of the tutorial: the action that completes it, and whether it starts a wave when it
// becomes active while none runs.
#pragma once

#include <string>

#include "game/shared/TutorialAction.h"

namespace gravetap::tutorial {

class TutorialStep {
public:
    TutorialStep() = default;
    TutorialStep(shared::TutorialAction action, bool startsNewWave) { UpdateInfo(action, startsNewWave); }

    /// A step inserted by the flow itself: only the final step and the first boss start a wave.
    [[nodiscard]] static TutorialStep Create(shared::TutorialAction action);

    void UpdateInfo(shared::TutorialAction action, bool startsNewWave);

    [[nodiscard]] const std::string& Id() const noexcept { return _id; }
    [[nodiscard]] shared::TutorialAction Action() const noexcept { return _action; }
    [[nodiscard]] bool StartsNewWave() const noexcept { return _startsNewWave; }

private:
    std::string _id = "None";
    shared::TutorialAction _action = shared::TutorialAction::None;
    bool _startsNewWave = false;
};

}  // namespace gravetap::tutorial
