// The tutorial's full-screen overlay: one page per action that needs a pointing finger or a button
// of its own, the page of the active action shown, the finger on that page's target. It is drawn
// above the windows but catches no touch of its own outside its pages' buttons (and the blocking
// page's blocker), so the widgets under it stay usable. The finger follows its target every frame:
// a target in a window that opens after the step began, or behind a tab, is found once it shows, and
// one that hides takes the finger with it. While a window covers the HUD's tutorial line, the
// overlay shows the step's text itself, in a band on the side away from the finger's target.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/shared/TutorialAction.h"
#include "game/ui/TutorialOverlayWindow.h"

namespace gravetap::engine {
class SceneObject;
}

namespace gravetap::windows {

class TutorialCaption;
class TutorialFinger;
class TutorialPage;

class TutorialWindow final : public ui::TutorialOverlayWindow {
public:
    struct Parts {
        ui::WindowParts window;
        /// Pages, each named exactly after the action it serves, in authored order.
        std::vector<TutorialPage*> steps;
        TutorialFinger& finger;
        TutorialCaption& caption;
    };

    explicit TutorialWindow(Parts parts);

    [[nodiscard]] bool NeedToShow(shared::TutorialAction action) const override;
    /// The step's text, as the tutorial gives it to the HUD (again after a language change).
    void UpdateTutorialText(std::string_view text);

    /// What the finger points at; null while it is hidden.
    [[nodiscard]] const engine::SceneObject* FingerTarget() const;
    /// The action of the page on screen; None while no page is shown.
    [[nodiscard]] shared::TutorialAction ShownAction() const noexcept;
    [[nodiscard]] std::span<TutorialPage* const> Steps() const noexcept { return _steps; }

    void Update() override;

protected:
    void Init() override;
    void OnUpdateInfo(const shared::TutorialAction& action) override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;
    // A fade only: the overlay covers the screen, and its pages pop their own buttons.
    void Reset() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    void ShowCurrentPage();
    void HideCurrentPage();
    void PlaceFinger();
    void PlaceCaption();

    std::vector<TutorialPage*> _steps;
    TutorialFinger& _finger;
    TutorialCaption& _caption;
    /// Parallel to _steps: the action each page serves, None for a name that is no action.
    std::vector<shared::TutorialAction> _showSteps;
    TutorialPage* _currentPage = nullptr;
    shared::TutorialAction _currentAction = shared::TutorialAction::None;
    /// Whether the current page's OnShow ran without its OnHide yet.
    bool _pageShown = false;
    /// Whether the finger keeps to the page's target: from the page's show until the overlay leaves.
    bool _fingerFollows = false;
};

}  // namespace gravetap::windows
