#include "game/tutorial/TutorialConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/enums/EnumNames.h"

namespace gravetap::tutorial {

using shared::TutorialAction;

TutorialConfig TutorialConfig::NewGame() {
    TutorialConfig config;
    // The scripted waves start themselves once the step before them is done.
    const auto wave = [](TutorialAction action) { return TutorialStep(action, true); };
    const auto step = [](TutorialAction action) { return TutorialStep(action, false); };
    config.steps = {
        step(TutorialAction::Begining),
        wave(TutorialAction::FirstWave),
        step(TutorialAction::OpenUnitsWindow),
        step(TutorialAction::UpgradeHand),
        step(TutorialAction::CloseUnitsWindow),
        wave(TutorialAction::SecondWave),
        step(TutorialAction::OpenUnitsWindow),
        step(TutorialAction::ClickPandaButton),
        step(TutorialAction::ClickHireButton),
        step(TutorialAction::CloseUnitsWindow),
        wave(TutorialAction::ThirdWave),
        step(TutorialAction::CollectOneThousand),
        step(TutorialAction::OpenBarricadesWindowNoBlock),
        step(TutorialAction::BuyFirstUpgrade),
        step(TutorialAction::WaitForWindowClose),
        step(TutorialAction::CollectTenThousands),
        step(TutorialAction::HireFiveCharacters),
        step(TutorialAction::OpenNightStartWindowFinger),
        step(TutorialAction::StartFirstNight),
        step(TutorialAction::FinishFirstNight),
        step(TutorialAction::OpenPuzzlesWindow),
        step(TutorialAction::ClickBoxTab),
        step(TutorialAction::ClickOpenBoxButton),
        step(TutorialAction::HireEightCharacters),
        TutorialStep::Create(TutorialAction::Complete),
    };
    config.AddWave({TutorialAction::FirstWave, "60", 3});
    config.AddWave({TutorialAction::SecondWave, "200", 5});
    return config;
}

const TutorialWaveSettings& TutorialConfig::GetWave(TutorialAction action) const {
    const auto found =
        std::find_if(_waves.begin(), _waves.end(), [action](const auto& wave) { return wave.action == action; });
    if (found == _waves.end()) {
        throw std::runtime_error("TUTORIAL WAVE ON TUTORIAL STEP " + engine::EnumName(action) + " DOES NOT EXIST!");
    }
    return *found;
}

}  // namespace gravetap::tutorial
