// A page is chosen when the overlay gets its action; it shows (OnShow, the finger) at once when the
// overlay is already on screen, otherwise once the overlay's own show has ended.
#include "game/windows/TutorialWindow.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/TutorialCaption.h"
#include "game/windows/TutorialFinger.h"
#include "game/windows/TutorialPage.h"

namespace gravetap::windows {

using shared::TutorialAction;

TutorialWindow::TutorialWindow(Parts parts)
    : TutorialOverlayWindow(parts.window),
      _steps(std::move(parts.steps)),
      _finger(parts.finger),
      _caption(parts.caption) {
    ReceiveUpdate(true);
}

// Must run before OnUpdateInfo, which reads _showSteps by the index of _steps. A page whose name
// is no action still gets an entry, None, so that the two lists stay in step.
void TutorialWindow::Init() {
    _showSteps.clear();
    for (const TutorialPage* page : _steps) {
        const std::optional<TutorialAction> action =
            engine::ParseEnumName<TutorialAction>(page->Owner().Name(), false);
        _showSteps.push_back(action.value_or(TutorialAction::None));
    }
    for (TutorialPage* page : _steps) {
        page->OnInit();
    }
}

bool TutorialWindow::NeedToShow(TutorialAction action) const {
    // None is ruled out first because misnamed pages are stored as None and would otherwise match.
    return action != TutorialAction::None && std::ranges::find(_showSteps, action) != _showSteps.end();
}

void TutorialWindow::UpdateTutorialText(std::string_view text) {
    _caption.SetText(text);
}

void TutorialWindow::OnUpdateInfo(const TutorialAction& action) {
    // Has to come before _currentPage is cleared, since the old page's OnHide is called through
    // that pointer.
    HideCurrentPage();
    _currentPage = nullptr;
    _currentAction = TutorialAction::None;
    for (std::size_t index = 0; index < _steps.size(); ++index) {
        // The test for a null _currentPage lets only the first of several pages with the same
        // action be chosen; the others are switched off.
        const bool chosen =
            _currentPage == nullptr && action != TutorialAction::None && _showSteps[index] == action;
        _steps[index]->Owner().SetActive(chosen);
        if (chosen) {
            _currentPage = _steps[index];
            _currentAction = action;
        }
    }
    if (Owner().ActiveSelf()) {
        ShowCurrentPage();
    }
}

void TutorialWindow::OnShowEnd() {
    ShowCurrentPage();
}

// The finger leaves with the step, not after the overlay's fade.
void TutorialWindow::OnHideStart() {
    // Without this the next Update would put the finger back during the fade. The page's own
    // OnHide waits for OnHideEnd.
    _fingerFollows = false;
    _finger.PointAt(nullptr);
    _caption.Hide();
}

void TutorialWindow::OnHideEnd() {
    HideCurrentPage();
}

void TutorialWindow::Update() {
    // The finger is placed before the caption, because the caption is laid out from the finger's
    // current target and reach.
    if (_fingerFollows) {
        PlaceFinger();
    }
    PlaceCaption();
}

void TutorialWindow::ShowCurrentPage() {
    // OnShowEnd may come after OnUpdateInfo has already shown the page, for example when the
    // action changes during the fade in. The flag keeps OnShow from running twice without an
    // OnHide between.
    if (_currentPage != nullptr && !_pageShown) {
        _pageShown = true;
        _currentPage->OnShow();
    }
    _fingerFollows = _pageShown;
    PlaceFinger();
}

void TutorialWindow::HideCurrentPage() {
    _fingerFollows = false;
    // Called both on a change of action and at the end of hiding, so OnHide runs only if OnShow
    // did.
    if (_pageShown) {
        _pageShown = false;
        _currentPage->OnHide();
    }
    _finger.PointAt(nullptr);
}

void TutorialWindow::PlaceFinger() {
    // _fingerFollows is set only while a page is shown, and a shown page means _currentPage is not
    // null, so the flag has to be tested first.
    const bool pointing = _fingerFollows && _currentPage->HasFingerTarget();
    _finger.PointAt(pointing ? _currentPage->FingerTarget() : nullptr);
}

// The HUD's line lies under every window; the overlay's own is not one of them.
void TutorialWindow::PlaceCaption() {
    if (!_fingerFollows || !Windows().IsAnyWindowOpened()) {
        _caption.Hide();
        return;
    }
    _caption.Show(_finger.Target() != nullptr ? _finger.Reach() : engine::UiRect{});
}

// ---- the fade ----------------------------------------------------------------------------------

void TutorialWindow::Reset() {
    // Zero is where the fade in PlayShowAnimation starts from.
    PanelCanvasGroup().SetAlpha(0.0F);
}

void TutorialWindow::PlayShowAnimation() {
    CreateLastSequence()
        .Append(engine::Tween::Fade(PanelCanvasGroup(), 1.0F, PopSeconds))
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

void TutorialWindow::PlayHideAnimation() {
    CreateLastSequence()
        .Append(engine::Tween::Fade(PanelCanvasGroup(), 0.0F, PopSeconds))
        .OnComplete([this] { EndHide(); })
        .Play();
}

// ---- for automation -----------------------------------------------------------------------------

const engine::SceneObject* TutorialWindow::FingerTarget() const {
    return _finger.Target();
}

TutorialAction TutorialWindow::ShownAction() const noexcept {
    // _currentAction is set as soon as a page is chosen, so the flag is what holds the action back
    // until OnShow has run. During the fade out the action is still reported.
    return _pageShown ? _currentAction : TutorialAction::None;
}

}  // namespace gravetap::windows
