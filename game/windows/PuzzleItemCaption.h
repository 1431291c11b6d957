// How a collection item is named on a button until its picture is drawn: its id and its grade.
#pragma once

#include <string>

namespace gravetap::engine {
class Localisation;
}
namespace gravetap::progression {
class PuzzleItem;
}

namespace gravetap::windows {

/// The item's name and grade in the current language ("Shockgun · Bronze", the terms "Items/<id>" and
/// "Grades/<grade>"); an item without a name of its own shows its id.
[[nodiscard]] std::string PuzzleItemCaption(const progression::PuzzleItem& item,
                                            const engine::Localisation& localisation);

}  // namespace gravetap::windows
