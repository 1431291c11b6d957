// A tutorial page with a button of its own, a copy of the HUD's button for the step, so the step can
// be done while the HUD does not show that button yet. The finger points at it; a click goes to
// OnButtonClick.
#pragma once

#include "engine/signals/Connection.h"
#include "game/windows/TutorialPage.h"

namespace gravetap::engine {
class Button;
}
namespace gravetap::ui {
class OvButton;
}

namespace gravetap::windows {

class TutorialButtonPage : public TutorialPage {
public:
    [[nodiscard]] ui::OvButton& PageButton() const noexcept { return _button; }

protected:
    explicit TutorialButtonPage(ui::OvButton& button);

    virtual void OnButtonClick() = 0;

    /// Hidden at once, then popped in.
    void PopInButton();
    void HideButtonAtOnce();

private:
    void OnClicked(engine::Button& button);

    ui::OvButton& _button;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
