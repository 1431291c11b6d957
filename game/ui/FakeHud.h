// The copy of the HUD's currency row that a window draws over its backdrop, so that the player
// still sees gold, medals and gasoline while the field is covered.
#pragma once

namespace gravetap::engine {
class TextLabel;
}
namespace gravetap::combat {
class IFakeHudInfo;
}

namespace gravetap::ui {

/// The window's three labels, owned by the scene.
struct FakeHud {
    engine::TextLabel& gold;
    engine::TextLabel& medals;
    engine::TextLabel& gasoline;

    /// Writes the HUD's texts as they are now; without a HUD the row stays empty.
    void CopyFrom(const combat::IFakeHudInfo* hud) const;
};

}  // namespace gravetap::ui
