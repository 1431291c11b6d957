#include "app/sim/SimLength.h"

#include <charconv>
#include <cmath>

namespace gravetap::app {

std::optional<double> ParseSimLength(std::string_view text) {
    double unit = 1.0;
    if (!text.empty()) {
        switch (text.back()) {
            case 's':
                text.remove_suffix(1);
                break;
            case 'm':
                unit = 60.0;
                text.remove_suffix(1);
                break;
            case 'h':
                unit = 3600.0;
                text.remove_suffix(1);
                break;
            default:
                break;
        }
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || last != end) {
        return std::nullopt;
    }
    const double seconds = value * unit;
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > MaxSimSeconds) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace gravetap::app
