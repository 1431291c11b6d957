/*
 * Feeds the frame rate display frames of equal length and checks the text and colour it puts on
 * its label. Three rates, one for each colour, run through the same test: the label stays empty
 * until half a second has been collected, then shows the average. A separate test puts a frame of
 * no length in front.
 */
#include "game/windows/FPSShower.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace gravetap::windows {
namespace {

struct RateCase {
    float framesPerSecond;
    const char* text;
    glm::vec4 colour;
};

class FPSShowerRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FPSShowerRate, ShowsTheAverageOfEachIntervalInItsColour) {
    engine::Scene scene;
    auto& label = scene.CreateObject("FPS").AddComponent<engine::TextLabel>();
    windows::FPSShower shower(label);
    shower.Start();

    const float frame = 1.0F / GetParam().framesPerSecond;
    // Rounds to the nearest whole frame: 25 per second gives 12.5, so 13 frames. Twelve frames of
    // 0.04 seconds make 0.48, still short of the interval, and the thirteenth passes it.
    const int framesInAnInterval = static_cast<int>(0.5F * GetParam().framesPerSecond + 0.5F);
    for (int i = 1; i < framesInAnInterval; ++i) {
        shower.OnUpdate(frame, 1.0F);
    }
    EXPECT_EQ(label.Text(), "") << "nothing is shown before the first interval has passed";
    shower.OnUpdate(frame, 1.0F);

    EXPECT_EQ(label.Text(), GetParam().text);
    EXPECT_EQ(label.Colour(), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Rates, FPSShowerRate,
                         ::testing::Values(RateCase{8.0F, "8.00 FPS", {1.0F, 0.0F, 0.0F, 1.0F}},
                                           RateCase{25.0F, "25.00 FPS", {1.0F, 0.92F, 0.016F, 1.0F}},
                                           RateCase{60.0F, "60.00 FPS", {0.0F, 1.0F, 0.0F, 1.0F}}));

TEST(FPSShower, AZeroLengthFrameIsSkipped) {
    engine::Scene scene;
    auto& label = scene.CreateObject("FPS").AddComponent<engine::TextLabel>();
    windows::FPSShower shower(label, 0.1F);
    shower.Start();
    shower.OnUpdate(0.0F, 1.0F);
    // This frame fills the 0.1 second interval by itself, and 1 / 0.1 gives 10.00. The frame
    // before it must add nothing.
    shower.OnUpdate(0.1F, 1.0F);
    EXPECT_EQ(label.Text(), "10.00 FPS");
}

}  // namespace
}  // namespace gravetap::windows
