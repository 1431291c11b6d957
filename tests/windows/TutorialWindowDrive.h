// The whole game played by taps, with the windows reporting to a tutorial the test controls: the
// step the windows see is set by hand and every report they make is kept, matching or not.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/root/GameInstaller.h"
#include "game/ui/IHudTutorial.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/ChangeHandWindow.h"
#include "game/windows/ChangeWeaponWindow.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/CharacterInfoWindow.h"
#include "game/windows/NightEndWindow.h"
#include "game/windows/NightSplash.h"
#include "game/windows/NightStartWindow.h"
#include "game/windows/PuzzleWindow.h"
#include "game/windows/TankWindow.h"
#include "game/windows/UpgradesWindow.h"
#include "game/windows/WindowServices.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::tests {

// Lets a test play the whole game while the windows talk to a tutorial that only answers and takes
// notes. The recorder reports the step a test has set and keeps each completion sent to it. The
// drive starts the game, collects its managers into one set of services with the recorder in place
// of the tutorial, and injects that set into the windows it lists. A test calls Start first, then
// sets the active step, taps through the drive and reads the reports.
class RecordingTutorial final : public ui::IHudTutorial {
public:
    [[nodiscard]] tutorial::UIUnlockState GetUiUnlockState() const override {
        return tutorial::UIUnlockState::ArsenalFriends;
    }
    [[nodiscard]] shared::TutorialAction GetActiveAction() const override { return active; }
    // Answers yes for whatever is asked, so no window holds something back because an unlock was
    // not reached.
    [[nodiscard]] bool IsUnlockReached(tutorial::TutorialUnlocks) const override { return true; }
    // Neither compares the action with the active step nor moves that step on; a test that needs
    // the next step has to set it itself.
    void CompleteTutorialStep(shared::TutorialAction action) override { reports.push_back(action); }

    [[nodiscard]] bool Reported(shared::TutorialAction action) const {
        return std::ranges::find(reports, action) != reports.end();
    }

    shared::TutorialAction active = shared::TutorialAction::None;
    // In order of arrival, with repeats kept, so a test can also check the sequence and the count.
    std::vector<shared::TutorialAction> reports;
};

class TutorialWindowDrive {
public:
    /// Starts the game and hands every window of the game the recording tutorial.
    void Start() {
        // Has to come first, since the services below are gathered from the running game.
        drive.Start();
        root::GameInstaller& game = drive.game.session.Game();
        // Built in place here because its contents come from the started game and do not exist
        // when this object is constructed.
        _services.emplace(windows::WindowServices{.signals = game.GetSignals(),
                                                  .gameConfig = game.GetGameConfig(),
                                                  .profile = game.GetProfileManager(),
                                                  .roster = game.GetCharacterCollection(),
                                                  .puzzles = game.GetPuzzleManager(),
                                                  .upgrades = game.GetUpgradeManager(),
                                                  .nightCycle = game.GetNightCycle(),
                                                  .night = game.GetNightManager(),
                                                  .timers = game.GetTimersManager(),
                                                  .boosts = game.GetRewardedBoosts(),
                                                  .sprites = game.GetSpriteConfig(),
                                                  .hud = &game.GetMainUI(),
                                                  .effects = &game.GetFXManager(),
                                                  .tutorial = &tutorial});
        // A window left out of this list does not get the recorder, and its reports would be
        // missing from the tests.
        Inject<windows::CharacterBuyWindow, windows::CharacterInfoWindow, windows::ChangeWeaponWindow,
               windows::UpgradesWindow, windows::PuzzleWindow, windows::ChangeHandWindow, windows::TankWindow,
               windows::NightStartWindow, windows::NightEndWindow, windows::NightSplash>();
    }

    [[nodiscard]] ui::WindowsManager& Windows() { return drive.game.session.Game().GetWindowsManager(); }

    // The services point to it, so it is declared before them and destroyed after them and after
    // the game.
    RecordingTutorial tutorial;

private:
    // Expands into one lookup and one injection per listed type, from left to right, each with the
    // same services.
    template <typename... TWindow>
    void Inject() {
        (Windows().GetWindow<TWindow>()->Inject(*_services), ...);
    }

    // Outlives the game, whose windows keep a pointer to it.
    std::optional<windows::WindowServices> _services;

public:
    // Declared last so that it is destroyed first, which the order of the members above relies on.
    WindowDrive drive;
};

}  // namespace gravetap::tests
