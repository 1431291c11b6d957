#include "game/windows/TutorialButtonPage.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/OvButton.h"

namespace gravetap::windows {

TutorialButtonPage::TutorialButtonPage(ui::OvButton& button)
    : _button(button), _clicked(button.Clicked().Connect<&TutorialButtonPage::OnClicked>(*this)) {
    SetFingerTarget(button.Owner());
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
