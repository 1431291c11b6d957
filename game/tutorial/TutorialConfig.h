// The tutorial of a new game: whether it runs, its ordered steps and the sizes of its scripted waves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/shared/TutorialAction.h"
#include "game/tutorial/TutorialStep.h"

namespace gravetap::engine {
class ConfigReader;
}

namespace gravetap::tutorial {

/// A scripted wave: its total health as whole decimal text and its number of zombies.
struct TutorialWaveSettings {
    shared::TutorialAction action = shared::TutorialAction::None;
    std::string waveHP;
    int zombieCount = 0;
};

class TutorialConfig {
public:
    static constexpr const char* FileName = "tutorial.json";

    /// The tutorial a new player meets, from the configuration folder. Throws engine::ConfigError
    /// naming the field when the list could leave a player stuck: it must end with Complete, which
    /// nothing completes, and every scripted wave it names needs its size.
    [[nodiscard]] static TutorialConfig Load(const std::filesystem::path& folder);
    [[nodiscard]] static TutorialConfig Read(const engine::ConfigReader& reader);

    [[nodiscard]] int WavesOffset() const noexcept { return static_cast<int>(_waves.size()); }
    [[nodiscard]] bool HasWave(shared::TutorialAction action) const noexcept {
        return FindWave(action) != nullptr;
    }
    /// The first settings of the action; throws when the action has none.
    [[nodiscard]] const TutorialWaveSettings& GetWave(shared::TutorialAction action) const;
    void ClearWaves() noexcept { _waves.clear(); }
    void AddWave(TutorialWaveSettings wave) { _waves.push_back(std::move(wave)); }

    bool enabled = true;
    std::vector<TutorialStep> steps;

private:
    [[nodiscard]] const TutorialWaveSettings* FindWave(shared::TutorialAction action) const noexcept;

    std::vector<TutorialWaveSettings> _waves;
};

}  // namespace gravetap::tutorial
