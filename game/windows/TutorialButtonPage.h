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
    /// Whether the button simply stands on the page, or waits hidden and pops in when the page shows.
    enum class ButtonShow { Stays, PopsIn };

    [[nodiscard]] ui::OvButton& PageButton() const noexcept { return _button; }

    void OnInit() override;
    void OnShow() override;

protected:
    explicit TutorialButtonPage(ui::OvButton& button, ButtonShow show = ButtonShow::Stays);

    virtual void OnButtonClick() = 0;

    /// Hidden at once, then popped in.
    void PopInButton();
    void HideButtonAtOnce();

private:
    void OnClicked(engine::Button& button);

    ui::OvButton& _button;
    ButtonShow _show;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
