// The game's pictures, drawn by name: "group/Name[/variant]" (data/config/README.md lists them).
#pragma once

#include <optional>
#include <string_view>

#include "app/render/SpritePainter.h"

namespace gravetap::ui {
class KindPalette;
}

namespace gravetap::app::SpritePictures {

/// Pixels a side of every picture.
inline constexpr int PictureSize = 128;

/// The picture of that name, or nothing when no group draws it. The kinds' pictures take their
/// colours from `palette` and, where it has them, its markers; null: the pictures' own colours.
[[nodiscard]] std::optional<SpritePainter> Paint(std::string_view name, const ui::KindPalette* palette = nullptr);

}  // namespace gravetap::app::SpritePictures
