// What the collection asks of the arsenal window after a box is opened: show what came out.
// The arsenal window implements it; without one, boxes open silently.
#pragma once

#include "game/progression/OpenedBox.h"

namespace gravetap::progression {

class IBoxReveal {
public:
    virtual ~IBoxReveal() = default;
    virtual void PlayReveal(const OpenedBox& opened) = 0;
};

}  // namespace gravetap::progression
