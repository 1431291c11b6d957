// What the barricades-broken window needs of the tutorial: the death lesson after the first break,
// the repair of the step when the window hides, and whether the Death unlock exists. The tutorial
// manager implements it; a null one stands for a finished tutorial (Death unlocked, nothing to repair).
#pragma once

namespace gravetap::combat {

class ITutorialBarricades {
public:
    virtual ~ITutorialBarricades() = default;
    /// The first break inserts the death lesson; later ones do nothing.
    virtual void StartBarricadesBreakTutorial() = 0;
    virtual void CheckAfterDeserialize() = 0;
    [[nodiscard]] virtual bool IsDeathUnlocked() const = 0;
};

}  // namespace gravetap::combat
