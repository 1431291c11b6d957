// The page that closes the units window with a close button of its own over the window's.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class CloseUnitsWindowStep final : public TutorialButtonPage {
public:
    explicit CloseUnitsWindowStep(ui::OvButton& button) : TutorialButtonPage(button, ButtonShow::PopsIn) {}

    void OnHide() override;

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
