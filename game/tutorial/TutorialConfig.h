// The tutorial of a new game: whether it runs, its ordered steps and the sizes of its scripted waves.
#pragma once

#include <string>
#include <vector>

#include "game/shared/TutorialAction.h"
#include "game/tutorial/TutorialStep.h"

namespace gravetap::tutorial {

/// A scripted wave: its total health as whole decimal text and its number of zombies.
struct TutorialWaveSettings {
    shared::TutorialAction action = shared::TutorialAction::None;
    std::string waveHP;
    int zombieCount = 0;
};

class TutorialConfig {
public:
    /// The tutorial a new player meets. The first-boss lesson relies on its shape: three shop steps
    /// follow CollectOneThousand, two follow OpenBarricadesWindowNoBlock, and it ends with Complete.
    [[nodiscard]] static TutorialConfig NewGame();

    [[nodiscard]] int WavesOffset() const noexcept { return static_cast<int>(_waves.size()); }
    /// The first settings of the action; throws when the action has none.
    [[nodiscard]] const TutorialWaveSettings& GetWave(shared::TutorialAction action) const;
    void ClearWaves() noexcept { _waves.clear(); }
    void AddWave(TutorialWaveSettings wave) { _waves.push_back(std::move(wave)); }

    bool enabled = true;
    std::vector<TutorialStep> steps;

private:
    std::vector<TutorialWaveSettings> _waves;
};

}  // namespace gravetap::tutorial
