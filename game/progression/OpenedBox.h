// The outcome of opening one gift box, for the arsenal's reveal and the automation's report: the box
// kind, the part drawn and whether it paid gasoline instead of joining its item.
#pragma once

#include <optional>

#include "game/progression/PuzzlePart.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::progression {

struct OpenedBox {
    shared::UpgradeType kind = shared::UpgradeType::Giftbox;
    std::optional<PuzzlePart> part;  ///< none when nothing in the collection could be drawn
    bool isDuplicate = false;        ///< the part could not join its item, so it paid gasoline
    int gasoline = 0;                ///< gasoline paid for a duplicate
};

}  // namespace gravetap::progression
