// Which piece of an item's picture a part is: the picture is cut into a square grid of as many
// pieces as the grade collects, numbered row by row from the top left.
#pragma once

namespace gravetap::windows {

struct PuzzlePiece {
    /// The piece's rectangle in picture fractions, (0, 0) the bottom left.
    float x = 0.0F;
    float y = 0.0F;
    float width = 1.0F;
    float height = 1.0F;

    /// `partsCount` is rounded down to a square; a count below one is the whole picture.
    [[nodiscard]] static PuzzlePiece Of(int partsCount, int part) noexcept;
};

}  // namespace gravetap::windows
