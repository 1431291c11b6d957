// A button's notification badge: a small object shown over the button while something waits for
// the player there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::ui {

class Notify final : public engine::Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    [[nodiscard]] bool IsShown() const noexcept { return Owner().ActiveSelf(); }
};

}  // namespace gravetap::ui
