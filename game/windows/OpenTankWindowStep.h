// The page that opens the tank's window with its own tank button.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenTankWindowStep final : public TutorialButtonPage {
public:
    explicit OpenTankWindowStep(ui::OvButton& button) : TutorialButtonPage(button) {}

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
