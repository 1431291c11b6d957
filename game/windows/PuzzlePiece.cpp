/*
 * Turns a part number into its rectangle within a picture.
 */
#include "game/windows/PuzzlePiece.h"

#include <cmath>

namespace gravetap::windows {

PuzzlePiece PuzzlePiece::Of(int partsCount, int part) noexcept {
    const int side = partsCount >= 1 ? static_cast<int>(std::sqrt(static_cast<double>(partsCount))) : 1;
    if (side <= 0 || part < 0) {
        return PuzzlePiece{};
    }
    // With 9 parts, part 5 is column 2, row 1, so x is 2/3 and y is 1 - 2/3 = 1/3. Parts past the
    // grid are not clamped.
    const int column = part % side;
    const int row = part / side;
    const float size = 1.0F / static_cast<float>(side);
    return PuzzlePiece{.x = static_cast<float>(column) * size,
                       .y = 1.0F - static_cast<float>(row + 1) * size,
                       .width = size,
                       .height = size};
}

}  // namespace gravetap::windows
