// The labels a window that covers the field with a message writes: the copy of the HUD's currency
// row and the message itself.
#pragma once

#include "game/ui/FakeHud.h"

namespace gravetap::engine {
class TextLabel;
}

namespace gravetap::ui {

/// Owned by the scene.
struct MessageWindowTexts {
    FakeHud fakeHud;
    engine::TextLabel& message;
};

}  // namespace gravetap::ui
