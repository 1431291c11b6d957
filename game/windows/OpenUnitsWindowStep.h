// The page that opens the units window with its own units button, shown even while the HUD hides
// the HUD's one for this step.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenUnitsWindowStep final : public TutorialButtonPage {
public:
    explicit OpenUnitsWindowStep(ui::OvButton& button) : TutorialButtonPage(button, ButtonShow::PopsIn) {}

    void OnHide() override;

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
