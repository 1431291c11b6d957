// What the wave generator needs of the tutorial: the active step, the scripted waves, the reports it
// makes and a way to hand itself over. The tutorial manager implements it.
#pragma once

#include <string_view>

#include "game/shared/TutorialAction.h"

namespace gravetap::waves {

class ZombieManager;

/// One scripted wave: its total health as whole decimal text (owned by the tutorial configuration)
/// and its number of zombies.
struct TutorialWaveSize {
    std::string_view waveHP;
    int zombieCount = 0;
};

class ITutorialWaves {
public:
    virtual ~ITutorialWaves() = default;

    [[nodiscard]] virtual bool IsTutorialEnabled() const = 0;
    [[nodiscard]] virtual shared::TutorialAction ActiveAction() const = 0;
    /// Whether the active step starts a wave when it becomes active while none runs.
    [[nodiscard]] virtual bool ActiveStepStartsNewWave() const = 0;
    /// Number of scripted waves; the ordinary growth counts its waves from after them.
    [[nodiscard]] virtual int WavesOffset() const = 0;
    /// The scripted wave of the active step; throws the tutorial configuration's error when it has none.
    [[nodiscard]] virtual TutorialWaveSize GetWave() const = 0;

    /// Reports an action; only the active step's action has an effect, so repeats are harmless.
    virtual void CompleteTutorialStep(shared::TutorialAction action) = 0;
    /// The Hand double-damage lesson, due when the wave before the first boss is cleared.
    virtual void StartHandDDTutorial() = 0;
    /// Once the lesson has been given, that wave is an ordinary one again.
    [[nodiscard]] virtual bool IsHandDDUnlocked() const = 0;
    /// The tutorial tells the generator of every completed step (ZombieManager::OnCompleteTutorialStep).
    virtual void SetZombieManager(waves::ZombieManager& zombieManager) = 0;
};

}  // namespace gravetap::waves
