// What the upgrade shop asks of the tutorial: the purchase lesson it reports, and whether the
// lessons that open boxes and time travel are behind the player. The tutorial manager implements it.
#pragma once

#include "game/shared/TutorialAction.h"

namespace gravetap::progression {

class IUpgradesTutorial {
public:
    virtual ~IUpgradesTutorial() = default;

    /// Only the active step's action has an effect, so repeats are harmless.
    virtual void CompleteTutorialStep(shared::TutorialAction action) = 0;
    /// The Night unlock is reached: medal offers and gift boxes may be bought.
    [[nodiscard]] virtual bool IsNightUnlocked() const = 0;
    /// The HandDD unlock is reached: time travel may be bought.
    [[nodiscard]] virtual bool IsHandDDUnlocked() const = 0;
};

}  // namespace gravetap::progression
