// The plot's two kinds of axis: simulated time, linear, with ticks on round durations; and amounts
// over many orders of magnitude, logarithmic, with ticks on powers of ten.
#pragma once

#include <string>
#include <vector>

namespace gravetap::app {

struct Tick {
    double fraction = 0.0;  ///< 0 at the axis's start, 1 at its end
    std::string label;
};

class TimeAxis {
public:
    /// At most this many ticks.
    static constexpr int MaxTicks = 8;

    /// An empty or reversed range becomes one second long.
    TimeAxis(double startSeconds, double endSeconds);

    [[nodiscard]] double Fraction(double seconds) const noexcept;
    [[nodiscard]] const std::vector<Tick>& Ticks() const noexcept { return _ticks; }

    /// "0", "45s", "5m", "1h30m", "2d3h".
    [[nodiscard]] static std::string DurationText(double seconds);

private:
    double _start;
    double _end;
    std::vector<Tick> _ticks;
};

class LogAxis {
public:
    static constexpr int MaxTicks = 8;

    /// Spans whole decades around the positive values in [smallest, largest]; with no positive value
    /// (smallest > largest or largest <= 0) it spans 1 to 10.
    LogAxis(double smallest, double largest);

    /// Values at or below 0 have no place on the axis: the result is then NaN.
    [[nodiscard]] double Fraction(double value) const noexcept;
    [[nodiscard]] const std::vector<Tick>& Ticks() const noexcept { return _ticks; }
    [[nodiscard]] int LowDecade() const noexcept { return _low; }
    [[nodiscard]] int HighDecade() const noexcept { return _high; }

    /// "1", "10", "100", "1000", then "1e4", "1e-2".
    [[nodiscard]] static std::string DecadeText(int decade);

private:
    int _low = 0;
    int _high = 1;
    std::vector<Tick> _ticks;
};

}  // namespace gravetap::app
