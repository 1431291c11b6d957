// Clips a branch to its own rectangle: children outside it are neither drawn nor hit, so items
// scrolled out of a list cannot be tapped through the list's frame.
#pragma once

#include "engine/scene/Component.h"

namespace gravetap::engine {

class RectMask : public Component {
public:
    RectMask() = default;
};

}  // namespace gravetap::engine
