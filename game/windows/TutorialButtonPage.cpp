#include "game/windows/TutorialButtonPage.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/OvButton.h"

namespace gravetap::windows {

TutorialButtonPage::TutorialButtonPage(ui::OvButton& button, ButtonShow show)
    : _button(button),
      _show(show),
      _clicked(button.Clicked().Connect<&TutorialButtonPage::OnClicked>(*this)) {
    SetFingerTarget(button.Owner());
}

// Hidden until the page shows, so that it does not stand there during the overlay's fade.
void TutorialButtonPage::OnInit() {
    if (_show == ButtonShow::PopsIn) {
        HideButtonAtOnce();
    }
}

void TutorialButtonPage::OnShow() {
    if (_show == ButtonShow::PopsIn) {
        PopInButton();
    }
}

void TutorialButtonPage::PopInButton() {
    _button.Reset(false);
    _button.SetVisible(true);
}

void TutorialButtonPage::HideButtonAtOnce() {
    _button.Reset(false);
}

void TutorialButtonPage::OnClicked(engine::Button& /*button*/) {
    OnButtonClick();
}

}  // namespace gravetap::windows
