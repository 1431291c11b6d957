// The plot's numbers before any drawing: log and time axes with readable ticks, series with gaps
// where a value has no place on a log scale, and walls and markers on the shared time axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/balance/PlotModel.h"
#include "app/balance/SampleCsv.h"
#include "tests/app/BalanceFixture.h"

namespace gravetap::app {
namespace {

// Joins the tick labels into one string so that a whole axis compares in a single check. A space
// follows every label, the last one included, which is why the expected strings end in a space.
std::string Labels(const std::vector<Tick>& ticks) {
    std::string text;
    for (const Tick& tick : ticks) {
        text += tick.label + " ";
    }
    return text;
}

TEST(PlotAxes, LogAxisSpansWholeDecadesWithFewTicks) {
    // The low and high columns are powers of ten: 12 to 4000 widens to decades 1 and 4, that is 10
    // to 10000. A single value that is itself a power of ten, such as 100, still gets one whole
    // decade. Long spans skip decades evenly: from 0 to 300 the ticks step by 43 and stop at 258,
    // since 301 would lie past the end.
    const struct {
        double smallest;
        double largest;
        int low;
        int high;
        const char* labels;
    } cases[] = {
        {100, 100, 2, 3, "100 1000 "},
        {12, 4000, 1, 4, "10 100 1000 1e4 "},
        {0.5, 20, -1, 2, "1e-1 1 10 100 "},
        {100, 1.2e15, 2, 16, "100 1e4 1e6 1e8 1e10 1e12 1e14 1e16 "},
        {1, 1e300, 0, 300, "1 1e43 1e86 1e129 1e172 1e215 1e258 "},
        // No positive value at all: an empty axis from 1 to 10.
        {0, 0, 0, 1, "1 10 "},
    };
    for (const auto& testCase : cases) {
        const LogAxis axis(testCase.smallest, testCase.largest);
        EXPECT_EQ(axis.LowDecade(), testCase.low) << testCase.largest;
        EXPECT_EQ(axis.HighDecade(), testCase.high) << testCase.largest;
        EXPECT_EQ(Labels(axis.Ticks()), testCase.labels) << testCase.largest;
        EXPECT_LE(axis.Ticks().size(), std::size_t{LogAxis::MaxTicks});
    }
    const LogAxis axis(10, 1000);
    // The axis runs over decades 1 to 3, and 100 is decade 2, so it sits at (2 - 1) / (3 - 1) =
    // 0.5.
    EXPECT_DOUBLE_EQ(axis.Fraction(100), 0.5);
    // Zero and negative values have no logarithm; NaN is how the axis says so, and the series turn
    // it into a gap.
    EXPECT_TRUE(std::isnan(axis.Fraction(0)));
    EXPECT_TRUE(std::isnan(axis.Fraction(-5)));
}

TEST(PlotAxes, TimeAxisTicksOnRoundDurations) {
    // Starts and ends are in seconds. Ticks fall on multiples of the step, not on the start: from
    // 600 to 14400 the step is an hour, so the first label is 1h and the start itself has none.
    const struct {
        double start;
        double end;
        const char* labels;
    } cases[] = {
        {0, 3600, "0 10m 20m 30m 40m 50m 1h "},
        {0, 90, "0 15s 30s 45s 1m 1m15s 1m30s "},
        {600, 4 * 3600, "1h 2h 3h 4h "},
        {0, 30 * 86400, "0 5d 10d 15d 20d 25d 30d "},
        // A run of one sample still has an axis.
        {42, 42, "42s 43s "},
    };
    for (const auto& testCase : cases) {
        const TimeAxis axis(testCase.start, testCase.end);
        EXPECT_EQ(Labels(axis.Ticks()), testCase.labels) << testCase.end;
        EXPECT_LE(axis.Ticks().size(), std::size_t{TimeAxis::MaxTicks});
    }
    // Units that come to zero are left out: 5400 is one hour and 30 minutes with no seconds part,
    // while 90061 is 86400 + 3600 + 60 + 1 and shows all four.
    EXPECT_EQ(TimeAxis::DurationText(5400), "1h30m");
    EXPECT_EQ(TimeAxis::DurationText(90061), "1d1h1m1s");
}

TEST(PlotModel, TheFixtureMakesTwoPanelsOnOneTimeAxis) {
    const auto samples = ReadSampleFile(tests::BalanceSamplesFile());
    const PlotModel plot(samples, {"run", 300.0});
    EXPECT_EQ(plot.Title(), "run");
    const auto& fight = plot.Panels()[0];
    const auto& gold = plot.Panels()[1];
    ASSERT_EQ(fight.series.size(), 3U);
    ASSERT_EQ(gold.series.size(), 2U);
    EXPECT_EQ(fight.series[0].id, SeriesId::WaveHealth);
    EXPECT_EQ(fight.series[1].id, SeriesId::RosterDps);
    EXPECT_EQ(fight.series[2].id, SeriesId::TapDps);
    EXPECT_EQ(gold.series[0].id, SeriesId::GoldEarned);
    EXPECT_EQ(gold.series[1].id, SeriesId::NextPrice);
    // Each panel's axis holds every value of its own series.
    EXPECT_EQ(fight.valueAxis.LowDecade(), 1);
    EXPECT_EQ(fight.valueAxis.HighDecade(), 4);
    EXPECT_EQ(gold.valueAxis.LowDecade(), 1);
    EXPECT_EQ(gold.valueAxis.HighDecade(), 6);
    // Every series keeps one point per sample, even where it has no value, so the same index means
    // the same moment in all of them. NaN points are therefore skipped in the range check rather
    // than expected to be absent.
    for (const auto* panel : {&fight, &gold}) {
        for (const PlotSeries& series : panel->series) {
            ASSERT_EQ(series.points.size(), samples.size());
            EXPECT_DOUBLE_EQ(series.points.front().timeFraction, 0.0);
            EXPECT_DOUBLE_EQ(series.points.back().timeFraction, 1.0);
            for (const PlotPoint& point : series.points) {
                if (!std::isnan(point.valueFraction)) {
                    EXPECT_GE(point.valueFraction, 0.0);
                    EXPECT_LE(point.valueFraction, 1.0);
                }
            }
        }
    }
    // No defender is hired at the start: the line begins with a gap, not at the axis's foot.
    EXPECT_TRUE(std::isnan(fight.series[1].points[0].valueFraction));
    EXPECT_FALSE(std::isnan(fight.series[1].points[2].valueFraction));

    // Band i belongs to wall i; the sizes are asserted first because the loop indexes both lists.
    ASSERT_EQ(plot.Bands().size(), plot.Walls().size());
    EXPECT_FALSE(plot.Walls().empty());
    for (std::size_t i = 0; i < plot.Walls().size(); ++i) {
        // The fixture's run lasts from 0 to 3600 seconds, so a wall starting at 900 would give a
        // band starting at 0.25.
        EXPECT_DOUBLE_EQ(plot.Bands()[i].startFraction, plot.Walls()[i].startSeconds / 3600.0);
        EXPECT_DOUBLE_EQ(plot.Bands()[i].endFraction, plot.Walls()[i].endSeconds / 3600.0);
    }
    // Looks for the night at second 3350, about 0.93 of the axis, anywhere among the markers, so
    // their number and order do not matter here.
    bool night = false;
    for (const PlotMarker& marker : plot.Markers()) {
        night = night ||
                (marker.kind == MarkerKind::Night && std::abs(marker.timeFraction - 3350.0 / 3600.0) < 1e-12);
    }
    EXPECT_TRUE(night);
}

}  // namespace
}  // namespace gravetap::app
