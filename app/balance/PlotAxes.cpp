// Tick steps are chosen so that labels stay few enough to read at any length of run.
#include "app/balance/PlotAxes.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

namespace gravetap::app {
namespace {

// Turns values into fractions along an axis and places labelled ticks on it. Both constructors
// settle the range first and then fill the tick list once. The range must not have zero length,
// because each Fraction divides by it. TimeStep picks the tick distance for TimeAxis, while
// LogAxis counts in whole decades.
constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;
constexpr std::array RoundSteps{1.0,    2.0,        5.0,        10.0,        15.0,        30.0,
                                Minute, 2 * Minute, 5 * Minute, 10 * Minute, 15 * Minute, 30 * Minute,
                                Hour,   2 * Hour,   3 * Hour,   6 * Hour,    12 * Hour,   Day};

// n steps make up to n + 1 ticks, hence MaxTicks - 1. An hour gives 3600 / 300 = 12, too many,
// then 3600 / 600 = 6, so ten-minute ticks. Past seven days the step is in whole days: ten days
// give ceil(10 / 7) = 2.
double TimeStep(double length) {
    for (const double step : RoundSteps) {
        if (length / step <= TimeAxis::MaxTicks - 1) {
            return step;
        }
    }
    return Day * std::ceil(length / Day / (TimeAxis::MaxTicks - 1));
}

}  // namespace

TimeAxis::TimeAxis(double startSeconds, double endSeconds)
    : _start(startSeconds), _end(endSeconds > startSeconds ? endSeconds : startSeconds + 1.0) {
    const double step = TimeStep(_end - _start);
    // Starts at the first multiple of the step in the range: 95 s with a 30 s step begins at 120
    // s. The slack keeps a tick on the end when the additions round slightly above it.
    for (double tick = std::ceil(_start / step) * step; tick <= _end + step * 1e-9; tick += step) {
        _ticks.push_back({Fraction(tick), DurationText(tick)});
    }
}

double TimeAxis::Fraction(double seconds) const noexcept {
    return (seconds - _start) / (_end - _start);
}

std::string TimeAxis::DurationText(double seconds) {
    auto left = static_cast<long long>(std::llround(seconds));
    if (left == 0) {
        return "0";
    }
    std::string text = left < 0 ? "-" : "";
    left = std::llabs(left);
    constexpr std::array<std::pair<long long, char>, 4> Units{
        {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}}};
    for (const auto& [unit, letter] : Units) {
        if (left >= unit) {
            text += fmt::format("{}{}", left / unit, letter);
            left %= unit;
        }
    }
    return text;
}

LogAxis::LogAxis(double smallest, double largest) {
    if (largest > 0.0 && smallest <= largest) {
        const double low = smallest > 0.0 ? smallest : largest;
        _low = static_cast<int>(std::floor(std::log10(low)));
        _high = static_cast<int>(std::ceil(std::log10(largest)));
        // A lone power of ten, say 100, gives 2 for both ends; the extra decade keeps the span
        // above zero.
        if (_high <= _low) {
            _high = _low + 1;
        }
    }
    const int span = _high - _low;
    // Rounds span / 7 up: 20 decades give 26 / 7 = 3, so the last tick is 18 decades up and the
    // top has none.
    const int stride = (span + MaxTicks - 2) / (MaxTicks - 1);
    for (int decade = _low; decade <= _high; decade += stride) {
        _ticks.push_back({static_cast<double>(decade - _low) / span, DecadeText(decade)});
    }
}

double LogAxis::Fraction(double value) const noexcept {
    if (!(value > 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return (std::log10(value) - _low) / (_high - _low);
}

std::string LogAxis::DecadeText(int decade) {
    if (decade >= 0 && decade <= 3) {
        return fmt::format("{}", static_cast<int>(std::lround(std::pow(10.0, decade))));
    }
    return fmt::format("1e{}", decade);
}

}  // namespace gravetap::app
