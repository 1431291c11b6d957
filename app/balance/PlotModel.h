// What the balance plot shows, worked out from a run's samples before anything is drawn: two panels
// of series on a shared time axis and logarithmic amount axes, the walls as bands and the markers.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/balance/PlotAxes.h"
#include "app/balance/Sample.h"
#include "app/balance/Walls.h"

namespace gravetap::app {

enum class SeriesId { WaveHealth, RosterDps, TapDps, GoldEarned, NextPrice };

struct PlotPoint {
    double timeFraction = 0.0;
    double valueFraction = 0.0;  ///< NaN where the value has no place on a log axis (a gap)
};

struct PlotSeries {
    SeriesId id = SeriesId::WaveHealth;
    std::string name;
    std::vector<PlotPoint> points;
};

struct PlotPanel {
    std::string title;
    std::string valueLabel;
    LogAxis valueAxis{1.0, 10.0};
    std::vector<PlotSeries> series;
};

struct PlotBand {
    double startFraction = 0.0;
    double endFraction = 0.0;
    WallKind kind = WallKind::Stall;
};

struct PlotMarker {
    double timeFraction = 0.0;
    MarkerKind kind = MarkerKind::Break;
};

struct PlotSettings {
    std::string title;
    double stallSeconds = 300.0;  ///< no new wave for this long is a wall
};

class PlotModel {
public:
    /// `samples` must not be empty and their times must not go back (the sample reader sees to both).
    PlotModel(std::span<const Sample> samples, const PlotSettings& settings);

    [[nodiscard]] const std::string& Title() const noexcept { return _title; }
    [[nodiscard]] const TimeAxis& Time() const noexcept { return _time; }
    /// Health against damage per second, then gold earned against the next price.
    [[nodiscard]] const std::array<PlotPanel, 2>& Panels() const noexcept { return _panels; }
    [[nodiscard]] const std::vector<Wall>& Walls() const noexcept { return _walls; }
    [[nodiscard]] const std::vector<PlotBand>& Bands() const noexcept { return _bands; }
    [[nodiscard]] const std::vector<PlotMarker>& Markers() const noexcept { return _markers; }

    [[nodiscard]] static const char* MarkerName(MarkerKind kind) noexcept;
    [[nodiscard]] static const char* WallName(WallKind kind) noexcept;

private:
    std::string _title;
    TimeAxis _time;
    std::array<PlotPanel, 2> _panels;
    std::vector<Wall> _walls;
    std::vector<PlotBand> _bands;
    std::vector<PlotMarker> _markers;
};

}  // namespace gravetap::app
