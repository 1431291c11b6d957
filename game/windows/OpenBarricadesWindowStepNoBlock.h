// The page that opens the shop with its own shop button; the rest of the screen stays usable.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenBarricadesWindowStepNoBlock final : public TutorialButtonPage {
public:
    explicit OpenBarricadesWindowStepNoBlock(ui::OvButton& button)
        : TutorialButtonPage(button, ButtonShow::PopsIn) {}

    void OnHide() override;

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
