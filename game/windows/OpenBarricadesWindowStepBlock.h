// The page that opens the shop while a blocker keeps every other touch away: after the Hand's
// drag lesson only this button may open the shop.
#pragma once

#include "game/windows/TutorialButtonPage.h"

namespace gravetap::windows {

class OpenBarricadesWindowStepBlock final : public TutorialButtonPage {
public:
    explicit OpenBarricadesWindowStepBlock(ui::OvButton& button) : TutorialButtonPage(button) {}

protected:
    void OnButtonClick() override;
};

}  // namespace gravetap::windows
