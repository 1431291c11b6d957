// Walls of a run: stretches without a new wave, ground lost to a break, and where the markers go.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/balance/Walls.h"

namespace gravetap::app {
namespace {

// One line of a run in short form, which Samples turns into the real sample type. The last two
// fields have defaults, so {60, 2} is a quiet row at second 60 on wave 2. A break shows either as
// an event or as a rise of the breaks count over the row before; falling back to the default 0
// starts nothing.
struct Row {
    double time;
    double wave;
    SampleEvent event = SampleEvent::None;
    double breaks = 0.0;
};

// Keeps the rows in the order given, which in every case here is by time; fields a row does not
// mention stay at the Sample's own defaults.
std::vector<Sample> Samples(std::initializer_list<Row> rows) {
    std::vector<Sample> samples;
    for (const Row& row : rows) {
        Sample sample;
        sample.timeSeconds = row.time;
        sample.wave = row.wave;
        sample.event = row.event;
        sample.breaks = row.breaks;
        samples.push_back(sample);
    }
    return samples;
}

// Writes each wall as its kind and its whole seconds, in the order received, so no walls give an
// empty string. Fractions of a second are cut off, which loses nothing with the whole times used
// here.
std::string Describe(const std::vector<Wall>& walls) {
    std::string text;
    for (const Wall& wall : walls) {
        text += (wall.kind == WallKind::Stall ? "stall " : "setback ") +
                std::to_string(static_cast<int>(wall.startSeconds)) + "-" +
                std::to_string(static_cast<int>(wall.endSeconds)) + "; ";
    }
    return text;
}

// The limit is inclusive: wave 2 held from 50 to 150 is a stall, held from 50 to 149 it is not.
constexpr double Stall = 100.0;
constexpr auto Break = SampleEvent::Break;
constexpr auto Night = SampleEvent::Night;

TEST(PlotWalls, FindsStallsAndSetbacks) {
    const struct {
        const char* what;
        std::vector<Sample> samples;
        // A stall runs from the row that first reached the wave to the last row still without a
        // higher one, so 50-150 ends at 150 although the rise shows at 200.
        const char* walls;
    } cases[] = {
        {"no samples", {}, ""},
        {"one sample", Samples({{0, 1}}), ""},
        {"steady rise", Samples({{0, 1}, {60, 2}, {120, 3}, {180, 4}}), ""},
        {"exactly the stall time counts", Samples({{0, 1}, {50, 2}, {150, 2}, {200, 3}}), "stall 50-150; "},
        {"just under it does not", Samples({{0, 1}, {50, 2}, {149, 2}, {200, 3}}), ""},
        // Between two rows the rise could have come right after the first: not a proven stall.
        {"a rise between sparse rows", Samples({{0, 1}, {500, 9}}), ""},
        {"the run ends standing still", Samples({{0, 1}, {10, 2}, {90, 2}, {300, 2}}), "stall 10-300; "},
        {"a night starts the count afresh",
         Samples({{0, 20}, {80, 20, Night}, {90, 1}, {150, 5}, {210, 9}, {270, 12}}), ""},
        {"the night row may still show the old wave",
         Samples({{0, 20}, {80, 25, Night}, {90, 1}, {150, 5}, {210, 9}, {270, 12}}), ""},
        // Replaying lower waves after a break is no new wave.
        {"a break and the replay",
         Samples({{0, 24}, {100, 21, Break, 1}, {150, 22}, {200, 23}, {260, 24}, {300, 25}}),
         "stall 0-260; setback 100-260; "},
        {"a break never made good", Samples({{0, 5}, {10, 6}, {20, 4, Break, 1}, {60, 5}}),
         "setback 20-60; "},
        {"a break counted without its row",
         Samples({{0, 5}, {10, 6}, {20, 4, SampleEvent::None, 1}, {30, 6}}), "setback 20-30; "},
        {"a lost boss is a break", Samples({{0, 30}, {10, 30, SampleEvent::BossLost, 1}, {20, 20}, {30, 30}}),
         "setback 10-30; "},
        {"breaks inside a setback merge",
         Samples({{0, 10}, {10, 7, Break, 1}, {20, 8}, {30, 6, Break, 2}, {40, 9}, {50, 10}}),
         "setback 10-50; "},
        {"a night ends the setback",
         Samples({{0, 10}, {10, 7, Break, 1}, {20, 8, Night, 1}, {30, 1, SampleEvent::None, 1}}),
         "setback 10-20; "},
    };
    // The break and its replay, traced: wave 24 is the best from second 0 and is only beaten at
    // 300, so the stall lasts until 260. The setback opens with the break at 100 and closes at
    // 260, when 24 is reached again. The two kinds may overlap, as here.
    for (const auto& testCase : cases) {
        EXPECT_EQ(Describe(FindWalls(testCase.samples, Stall)), testCase.walls) << testCase.what;
    }
}

// Wave10 and End leave no marker. The lost boss at 30 also raises the count to 1 but gives only
// its own marker, and the row at 40 repeats that count and gives none. At 60 the count goes from 2
// to 3 without an event, and that rise alone makes a Break marker.
TEST(PlotWalls, MarkersFollowTheMilestonesOnce) {
    const auto samples = Samples({{0, 9},
                                  {10, 10, SampleEvent::Wave10},
                                  {20, 11, SampleEvent::BossWon},
                                  {30, 20, SampleEvent::BossLost, 1},
                                  {40, 19, SampleEvent::None, 1},
                                  {50, 18, Break, 2},
                                  {60, 18, SampleEvent::None, 3},
                                  {70, 1, Night, 3},
                                  {80, 2, SampleEvent::End, 3}});
    const std::vector<Marker> markers = FindMarkers(samples);
    const std::vector<std::pair<double, MarkerKind>> expected{{20, MarkerKind::BossWon},
                                                              {30, MarkerKind::BossLost},
                                                              {50, MarkerKind::Break},
                                                              {60, MarkerKind::Break},
                                                              {70, MarkerKind::Night}};
    // A differing size stops the test here, before the loop would index past the shorter list.
    ASSERT_EQ(markers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(markers[i].timeSeconds, expected[i].first) << i;
        EXPECT_EQ(markers[i].kind, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace gravetap::app
