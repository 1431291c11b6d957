// The page that opens the arsenal with its own arsenal button.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenPuzzlesWindowStep final : public TutorialButtonPage {
public:
    explicit OpenPuzzlesWindowStep(ui::OvButton& button) : TutorialButtonPage(button, ButtonShow::PopsIn) {}

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
