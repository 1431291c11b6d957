// What the HUD asks of the tutorial: the interface's unlock stage, the step being taught, whether a
// lesson's unlock has been reached, and the report of an action the player took. Until the
// tutorial exists, OpenHudTutorial answers with everything open.
#pragma once

#include "game/shared/TutorialAction.h"
#include "game/tutorial/TutorialUnlocks.h"
#include "game/tutorial/UIUnlockState.h"

namespace gravetap::ui {

class IHudTutorial {
public:
    virtual ~IHudTutorial() = default;
    [[nodiscard]] virtual tutorial::UIUnlockState GetUiUnlockState() const = 0;
    [[nodiscard]] virtual shared::TutorialAction GetActiveAction() const = 0;
    [[nodiscard]] virtual bool IsUnlockReached(tutorial::TutorialUnlocks unlock) const = 0;
    /// Acts only when `action` is the active step.
    virtual void CompleteTutorialStep(shared::TutorialAction action) = 0;

protected:
    IHudTutorial() = default;
    IHudTutorial(const IHudTutorial&) = default;
    IHudTutorial& operator=(const IHudTutorial&) = default;
};

/// A finished tutorial: the last stage, no step taught, every unlock reached.
class OpenHudTutorial final : public IHudTutorial {
public:
    [[nodiscard]] tutorial::UIUnlockState GetUiUnlockState() const override {
        return tutorial::UIUnlockState::ArsenalFriends;
    }
    [[nodiscard]] shared::TutorialAction GetActiveAction() const override { return shared::TutorialAction::None; }
    [[nodiscard]] bool IsUnlockReached(tutorial::TutorialUnlocks) const override { return true; }
    void CompleteTutorialStep(shared::TutorialAction) override {}
};

}  // namespace gravetap::ui
