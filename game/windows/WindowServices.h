// The game's services the windows work with; they exist only after the windows are in place, so the
// composition root hands them over once the game stands. Everything must outlive the windows.
#pragma once

#include "game/ui/IHudTutorial.h"

namespace gravetap::boosts {
class NightManager;
class TimersManager;
}  // namespace gravetap::boosts
namespace gravetap::combat {
class CharacterCollection;
}
namespace gravetap::config {
struct GameConfig;
}
namespace gravetap::fx {
class FXManager;
}
namespace gravetap::progression {
class NightCycle;
class PuzzleManager;
class UpgradeManager;
}  // namespace gravetap::progression
namespace gravetap::save {
class ProfileManager;
}
namespace gravetap::services {
class RewardedBoosts;
}
namespace gravetap::shared {
class Signals;
}
namespace gravetap::ui {
class MainUIController;
class SpriteConfigAsset;
}  // namespace gravetap::ui

namespace gravetap::windows {

struct WindowServices {
    shared::Signals& signals;
    const config::GameConfig& gameConfig;
    save::ProfileManager& profile;
    combat::CharacterCollection& roster;
    progression::PuzzleManager& puzzles;
    progression::UpgradeManager& upgrades;
    progression::NightCycle& nightCycle;
    boosts::NightManager& night;
    boosts::TimersManager& timers;
    services::RewardedBoosts& boosts;
    const ui::SpriteConfigAsset& sprites;
    ui::MainUIController* hud = nullptr;   ///< null: no fighter lines to clear after a night
    fx::FXManager* effects = nullptr;      ///< null: the night's medals do not fly
    int medalShowerSize = 0;               ///< medals flying to the counter after a night
    ui::IHudTutorial* tutorial = nullptr;  ///< null: the tutorial is over

    /// The tutorial the windows report to; a finished one when none was given.
    [[nodiscard]] ui::IHudTutorial& Tutorial() const noexcept {
        static ui::OpenHudTutorial finished;
        return tutorial != nullptr ? *tutorial : finished;
    }
};

}  // namespace gravetap::windows
