// The page that opens the night's start window with its own night button.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenNightStartWindowStep final : public TutorialButtonPage {
public:
    explicit OpenNightStartWindowStep(ui::OvButton& button) : TutorialButtonPage(button) {}

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
