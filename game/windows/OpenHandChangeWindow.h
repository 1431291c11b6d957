// The page that opens the Hand's weapon window; its button is there at once and pops out when used.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenHandChangeWindow final : public TutorialButtonPage {
public:
    explicit OpenHandChangeWindow(ui::OvButton& button) : TutorialButtonPage(button) {}

    void OnShow() override;

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
