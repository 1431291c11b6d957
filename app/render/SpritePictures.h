// The game's pictures, drawn by name: "group/Name[/variant]" (data/config/README.md lists them).
#pragma once

#include <optional>
#include <string_view>

#include "app/render/SpritePainter.h"

namespace gravetap::app::SpritePictures {

/// Pixels a side of every picture.
inline constexpr int PictureSize = 128;

/// The picture of that name, or nothing when no group draws it.
[[nodiscard]] std::optional<SpritePainter> Paint(std::string_view name);

}  // namespace gravetap::app::SpritePictures
