// A null HUD writes empty texts rather than leaving stale ones from an earlier showing.
#include "game/ui/FakeHud.h"

#include "engine/ui/TextLabel.h"
#include "game/combat/IFakeHudInfo.h"

namespace gravetap::ui {

void FakeHud::CopyFrom(const combat::IFakeHudInfo* hud) const {
    const combat::FakeHudInfo info = hud != nullptr ? hud->GetFakeHudInfo() : combat::FakeHudInfo{};
    gold.SetText(info.gold);
    medals.SetText(info.medals);
    gasoline.SetText(info.gasoline);
}

}  // namespace gravetap::ui
