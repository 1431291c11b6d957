#include "game/windows/PuzzleItemCaption.h"

#include "engine/enums/EnumNames.h"
#include "game/progression/PuzzleItem.h"

namespace gravetap::windows {

std::string PuzzleItemCaption(const progression::PuzzleItem& item) {
    return item.Id() + " · " + engine::EnumName(item.Level());
}

}  // namespace gravetap::windows
