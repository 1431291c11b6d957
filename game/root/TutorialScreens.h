// Where the tutorial meets the screens: what it tells them (a new step's overlay goes to the window
// manager, the stage to the HUD, the tutorial line to the HUD and the overlay) and what they ask of
// it. The HUD is built after the tutorial, so until it is bound only the window manager hears of a
// new step.
#pragma once

#include <string_view>

#include "game/tutorial/ITutorialPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/IHudTutorial.h"
#include "game/ui/MainUIController.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/TutorialWindow.h"

namespace gravetap::root {

class TutorialScreens final : public tutorial::ITutorialPresenter, public ui::IHudTutorial {
public:
    /// Both must outlive the screens; the screens present the tutorial from here on.
    TutorialScreens(tutorial::TutorialManager& tutorial, ui::WindowsManager& windows) noexcept
        : _tutorial(tutorial), _windows(windows) {
        _tutorial.SetPresenter(this);
    }
    TutorialScreens(const TutorialScreens&) = delete;
    TutorialScreens& operator=(const TutorialScreens&) = delete;
    ~TutorialScreens() override { _tutorial.SetPresenter(nullptr); }

    /// The HUD must outlive the screens.
    void BindHud(ui::MainUIController& hud) noexcept { _hud = &hud; }

    void OnNewTutorialStep(shared::TutorialAction action) override { _windows.OnNewTutorialStep(action); }
    void OnUpdateUiUnlockState(tutorial::UIUnlockState stage) override {
        if (_hud != nullptr) {
            _hud->OnUpdateUiUnlockState(stage);
        }
    }
    void UpdateTutorialText(std::string_view text) override {
        if (_hud != nullptr) {
            _hud->UpdateTutorialText(text);
        }
        // The overlay shows the line itself while a window covers the HUD's.
        if (auto* overlay = _windows.GetWindow<windows::TutorialWindow>()) {
            overlay->UpdateTutorialText(text);
        }
    }

    [[nodiscard]] tutorial::UIUnlockState GetUiUnlockState() const override {
        return _tutorial.GetUIUnlockState();
    }
    [[nodiscard]] shared::TutorialAction GetActiveAction() const override { return _tutorial.ActiveAction(); }
    [[nodiscard]] bool IsUnlockReached(tutorial::TutorialUnlocks unlock) const override {
        return _tutorial.IsTutorialUnlocked(unlock);
    }
    void CompleteTutorialStep(shared::TutorialAction action) override {
        _tutorial.CompleteTutorialStep(action);
    }

private:
    tutorial::TutorialManager& _tutorial;
    ui::WindowsManager& _windows;
    ui::MainUIController* _hud = nullptr;
};

}  // namespace gravetap::root
