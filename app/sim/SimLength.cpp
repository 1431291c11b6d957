/*
 * Strips one unit letter, splits the rest at the first dot and adds up the digits, so that "1.5h"
 * gives 1.5 times 3600, or 5400 seconds.
 */
#include "app/sim/SimLength.h"

#include <cstddef>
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
    // Digits with an optional fraction, read by hand: not every standard library reads doubles
    // with from_chars, and strtod follows the locale.
    const std::size_t dot = text.find('.');
    // Without a dot, `dot` is npos and the whole text is taken.
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    const auto isDigits = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // One side of the dot may be empty: "5." and ".5" pass, "." and "h" do not. A sign or a second
    // dot fails the digit test. Twelve digits still fit a double exactly.
    if ((whole.empty() && fraction.empty()) || !isDigits(whole) || !isDigits(fraction) || whole.size() > 12) {
        return std::nullopt;
    }
    double value = 0.0;
    for (const char digit : whole) {
        value = value * 10.0 + (digit - '0');
    }
    double scale = 0.1;
    for (const char digit : fraction) {
        value += (digit - '0') * scale;
        scale /= 10.0;
    }
    const double seconds = value * unit;
    // The limit applies after the unit: "8760h" is exactly a year and passes, "8761h" does not,
    // nor does "0s".
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > MaxSimSeconds) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace gravetap::app
