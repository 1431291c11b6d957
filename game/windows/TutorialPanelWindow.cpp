/*
 * Fills a small tutorial window with its texts and one button, and hides the window when that
 * button is clicked. The constructor builds the content while initialising the click connection,
 * so the button is wired as soon as it exists. A derived window hands the tutorial over through
 * SetTutorial and fetches it with Tutorial, whose result has to be checked for null.
 */
#include "game/windows/TutorialPanelWindow.h"

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

engine::Button& Fill(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation,
                     const TutorialPanelWindow::Terms& terms) {
    using WindowWidgets::Span;
    frame.closeButton.Owner().SetActive(false);
    frame.title.SetTerm(localisation, terms.title);
    // The text starts at 0.32 and the button ends at 0.26, so the two do not overlap.
    WindowWidgets::AddText(scene, "Text", frame.panel, Span({0.06F, 0.32F}, {0.94F, 0.86F}), 46.0F)
        .SetTerm(localisation, terms.text);
    WindowWidgets::ButtonWidget button =
        WindowWidgets::AddButton(scene, "Button", frame.panel, Span({0.2F, 0.06F}, {0.8F, 0.26F}), "", 52.0F);
    button.label.SetTerm(localisation, terms.button);
    return button.button;
}

}  // namespace

TutorialPanelWindow::TutorialPanelWindow(const WindowFrame& frame, engine::Scene& scene,
                                         const engine::Localisation& localisation, const Terms& terms)
    : WindowBase(frame.parts),
      _clicked(
          Fill(frame, scene, localisation, terms).Clicked().Connect<&TutorialPanelWindow::OnButton>(*this)) {}

tutorial::TutorialManager* TutorialPanelWindow::Tutorial() const {
    if (_tutorialManager == nullptr) {
        engine::Log::Error("'{}' closed before the tutorial was handed to it", Owner().Name());
    }
    return _tutorialManager;
}

// Only starts the hiding; what the closing means belongs in a derived window's hide hooks, such as
// OnHideEnd in TutorialStartWindow.
void TutorialPanelWindow::OnButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
