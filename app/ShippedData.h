// Where the authored data of this checkout lives (configuration, map, animation, fonts, terms).
#pragma once

#include <filesystem>

namespace gravetap::app {

/// The repository's data/ folder, fixed at build time.
[[nodiscard]] std::filesystem::path ShippedDataDir();

}  // namespace gravetap::app
