// What one draw from a gift box gives: a part number of one collection item.
#pragma once

#include <string>
#include <utility>

namespace gravetap::progression {

struct PuzzlePart {
    std::string id;  ///< the item
    int part = 0;    ///< the part number, below the part count of the grade being collected

    class Factory {
    public:
        [[nodiscard]] static PuzzlePart Create(std::string id, int part) {
            return PuzzlePart{std::move(id), part};
        }
    };
};

}  // namespace gravetap::progression
