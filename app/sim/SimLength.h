// Lengths of simulated time as people write them: "90s", "30m", "2h", "1.5h"; a bare number is seconds.
#pragma once

#include <optional>
#include <string_view>

namespace gravetap::app {

/// The longest run a length may ask for: a simulated year.
inline constexpr double MaxSimSeconds = 365.0 * 24.0 * 3600.0;

/// Seconds, or nothing for text that is no positive finite length up to MaxSimSeconds.
[[nodiscard]] std::optional<double> ParseSimLength(std::string_view text);

}  // namespace gravetap::app
