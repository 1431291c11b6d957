// What automation reads about the display settings: the notation of big numbers, the text size and
// the scale it gives the labels, the palette and whether flashes and shaking are reduced.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::save {
class DisplaySettings;
}

namespace gravetap::app {

[[nodiscard]] nlohmann::ordered_json DescribeDisplay(const save::DisplaySettings& display);

}  // namespace gravetap::app
