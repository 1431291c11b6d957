// How a collection item is named on a button until its picture is drawn: its id and its grade.
#pragma once

#include <string>

namespace gravetap::progression {
class PuzzleItem;
}

namespace gravetap::windows {

/// "PandaShockgun · Bronze".
[[nodiscard]] std::string PuzzleItemCaption(const progression::PuzzleItem& item);

}  // namespace gravetap::windows
