// What automation reads about the return window: whether it is open and the figures it shows, those
// of the last calculation of time away or of a time travel that it was opened with.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::ui {
class WindowsManager;
}

namespace gravetap::app {

/// `shown`, `travelled`, `seconds` (whole seconds away or travelled), `paidSeconds` (the part paid),
/// `gold` (decimal text), `waveFrom`, `waveTo`, `boostsEnded` (timer names); the figures are zeros
/// before the window first opens; null without such a window.
[[nodiscard]] nlohmann::ordered_json DescribeAway(const ui::WindowsManager& windows);

}  // namespace gravetap::app
