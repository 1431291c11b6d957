// Both panels' axes span every value of their own series, so two curves of one panel can be read
// against each other; the time axis is shared so that a wall lines up in both.
#include "app/balance/PlotModel.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace gravetap::app {
namespace {

// Turns a run's samples into axis fractions that can be scaled to a picture of any size. Tables of
// SeriesSource name the Sample field behind each curve, and MakePanel runs a table over the
// samples twice, once for the range and once for the points. The PlotModel constructor builds the
// time axis before the rest, since panels, bands and markers are all placed with it. Walls and
// markers come from FindWalls and FindMarkers and are only rescaled here.
struct SeriesSource {
    SeriesId id;
    const char* name;
    double Sample::*value;
};

constexpr std::array<SeriesSource, 3> FightSeries{{
    {SeriesId::WaveHealth, "wave health", &Sample::waveHealth},
    {SeriesId::RosterDps, "defenders' damage per second", &Sample::rosterDps},
    {SeriesId::TapDps, "the Hand's damage per second", &Sample::tapDps},
}};
constexpr std::array<SeriesSource, 2> GoldSeries{{
    {SeriesId::GoldEarned, "gold earned", &Sample::goldEarned},
    {SeriesId::NextPrice, "next price", &Sample::nextPrice},
}};

PlotPanel MakePanel(std::string title, std::string valueLabel, std::span<const SeriesSource> sources,
                    std::span<const Sample> samples, const TimeAxis& time) {
    // Infinity and 0 form a reversed range: with no positive value they reach LogAxis unchanged,
    // and it falls back to 1 to 10. Zeros are left out because they have no logarithm.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0.0;
    for (const SeriesSource& source : sources) {
        for (const Sample& sample : samples) {
            const double value = sample.*source.value;
            if (value > 0.0) {
                smallest = std::min(smallest, value);
                largest = std::max(largest, value);
            }
        }
    }
    PlotPanel panel{std::move(title), std::move(valueLabel), LogAxis(smallest, largest), {}};
    for (const SeriesSource& source : sources) {
        PlotSeries series{source.id, source.name, {}};
        series.points.reserve(samples.size());
        for (const Sample& sample : samples) {
            // A point is added for each sample, even where the value is 0 and its fraction NaN, so
            // a point's index matches its sample's.
            series.points.push_back(
                {time.Fraction(sample.timeSeconds), panel.valueAxis.Fraction(sample.*source.value)});
        }
        panel.series.push_back(std::move(series));
    }
    return panel;
}

}  // namespace

// Members are initialised in declaration order, so _time is ready when MakePanel reads it. The
// empty tests are needed here because front() and back() would run before the assert in the body.
PlotModel::PlotModel(std::span<const Sample> samples, const PlotSettings& settings)
    : _title(settings.title),
      _time(samples.empty() ? 0.0 : samples.front().timeSeconds,
            samples.empty() ? 0.0 : samples.back().timeSeconds),
      _panels{MakePanel("Wave health against damage per second", "health, damage per second", FightSeries,
                        samples, _time),
              MakePanel("Gold earned against the next price", "gold", GoldSeries, samples, _time)},
      _walls(FindWalls(samples, settings.stallSeconds)) {
    assert(!samples.empty());
    // One band per wall in the same order, so Bands()[i] belongs to Walls()[i].
    for (const Wall& wall : _walls) {
        _bands.push_back({_time.Fraction(wall.startSeconds), _time.Fraction(wall.endSeconds), wall.kind});
    }
    for (const Marker& marker : FindMarkers(samples)) {
        _markers.push_back({_time.Fraction(marker.timeSeconds), marker.kind});
    }
}

const char* PlotModel::MarkerName(MarkerKind kind) noexcept {
    switch (kind) {
        case MarkerKind::BossWon:
            return "boss beaten";
        case MarkerKind::BossLost:
            return "boss lost";
        case MarkerKind::Night:
            return "night";
        case MarkerKind::Break:
            break;
    }
    return "barricades broke";
}

const char* PlotModel::WallName(WallKind kind) noexcept {
    return kind == WallKind::Stall ? "no new wave" : "lost ground";
}

}  // namespace gravetap::app
