// Reports round their numbers so that they read well and compare equal across runs of the same
// commands.
#pragma once

#include <cmath>

namespace gravetap::app {

/// `value` to the nearest 1 / `unitsPerOne`.
[[nodiscard]] inline double Rounded(double value, double unitsPerOne) {
    return std::round(value * unitsPerOne) / unitsPerOne;
}

}  // namespace gravetap::app
