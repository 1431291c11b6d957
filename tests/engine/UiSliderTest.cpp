// Sliders: the value follows a press and a drag along the slider, whole numbers, directions, the
// range, the change signal, and the fill and handle rectangles that show the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

struct ValueLog {
    std::vector<float> values;
    void OnChanged(float value) { values.push_back(value); }
};

// A horizontal slider 1000 units long from x = 40 to x = 1040.
class UiSlider : public testing::Test {
protected:
    UiTestScene ui;
    UiEventSystem events{ui.canvases};
    SceneObject& sliderObject = ui.Box("slider", {40.0F, 900.0F}, {1000.0F, 80.0F});
    Slider& slider = sliderObject.AddComponent<Slider>();
    ValueLog log;

    void SetUp() override {
        sliderObject.AddComponent<Image>();
        slider.ValueChanged().Subscribe<&ValueLog::OnChanged>(log);
    }

    [[nodiscard]] glm::vec2 At(float fraction, float height = 940.0F) const {
        return ui.Screen({40.0F + 1000.0F * fraction, height});
    }
};

TEST_F(UiSlider, FollowsThePressAndTheDragAndStopsAtTheEnds) {
    ASSERT_TRUE(slider.SetRange(0.0F, 100.0F));
    log.values.clear();

    events.PointerDown(0, At(0.25F));
    EXPECT_NEAR(slider.Value(), 25.0F, 1e-3F);
    // A slider drags at once: a move shorter than the drag threshold already counts.
    events.PointerMove(0, At(0.255F));
    EXPECT_NEAR(slider.Value(), 25.5F, 1e-3F);
    // Off the slider's height and past its end, the value keeps following along the axis.
    events.PointerMove(0, At(1.4F, 1500.0F));
    EXPECT_FLOAT_EQ(slider.Value(), 100.0F);
    events.PointerMove(0, At(-0.3F));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0F);
    events.PointerUp(0, At(-0.3F));
    events.PointerMove(0, At(0.8F));  // no longer held
    EXPECT_FLOAT_EQ(slider.Value(), 0.0F);

    ASSERT_EQ(log.values.size(), 4U);
    EXPECT_FLOAT_EQ(log.values.back(), 0.0F);
}

TEST_F(UiSlider, WholeNumbersRoundToTheNearestStep) {
    // The cheats window's switches: a slider from 0 to 1 in whole numbers.
    slider.SetWholeNumbers(true);
    const std::vector<std::pair<float, float>> pressAndExpected{
        {0.49F, 0.0F}, {0.51F, 1.0F}, {0.9F, 1.0F}, {0.1F, 0.0F}};
    for (const auto& [fraction, expected] : pressAndExpected) {
        events.PointerDown(0, At(fraction));
        events.PointerUp(0, At(fraction));
        EXPECT_FLOAT_EQ(slider.Value(), expected) << fraction;
    }
    EXPECT_EQ(log.values, (std::vector<float>{1.0F, 0.0F}));  // only real changes are raised

    ASSERT_TRUE(slider.SetRange(0.5F, 2.5F));
    slider.SetValue(2.5F);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0F);  // whole numbers inside a fractional range
    slider.SetValue(0.6F);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0F);
}

TEST_F(UiSlider, EachDirectionGrowsFromItsOwnEnd) {
    struct Case {
        SliderDirection direction;
        glm::vec2 canvasSize;
        glm::vec2 pressAt;  // canvas units from the slider's bottom left
        float expected;
    };
    const std::vector<Case> cases{
        {SliderDirection::LeftToRight, {1000.0F, 80.0F}, {200.0F, 40.0F}, 0.2F},
        {SliderDirection::RightToLeft, {1000.0F, 80.0F}, {200.0F, 40.0F}, 0.8F},
        {SliderDirection::BottomToTop, {80.0F, 1000.0F}, {40.0F, 300.0F}, 0.3F},
        {SliderDirection::TopToBottom, {80.0F, 1000.0F}, {40.0F, 300.0F}, 0.7F},
    };
    for (const Case& testCase : cases) {
        sliderObject.GetComponent<RectTransform>()->SetSizeDelta(testCase.canvasSize);
        slider.SetDirection(testCase.direction);
        events.PointerDown(0, ui.Screen(glm::vec2{40.0F, 900.0F} + testCase.pressAt));
        events.PointerUp(0, ui.Screen(glm::vec2{40.0F, 900.0F} + testCase.pressAt));
        EXPECT_NEAR(slider.NormalizedValue(), testCase.expected, 1e-4F) << EnumName(testCase.direction);
    }
}

TEST_F(UiSlider, MovesItsFillAndHandleToTheValue) {
    SceneObject& fill = ui.Widget("fill", sliderObject, RectPlacement::FillParent());
    SceneObject& handle = ui.Widget("handle", sliderObject,
                                    {{0.0F, 0.0F}, {0.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {40.0F, 0.0F}});
    RectTransform& fillRect = *fill.GetComponent<RectTransform>();
    RectTransform& handleRect = *handle.GetComponent<RectTransform>();
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);

    slider.SetValue(0.3F);
    EXPECT_FLOAT_EQ(fillRect.AnchorMin().x, 0.0F);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().x, 0.3F);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().y, 1.0F);  // across the axis it keeps its own anchors
    EXPECT_FLOAT_EQ(handleRect.AnchorMin().x, 0.3F);
    EXPECT_FLOAT_EQ(handleRect.AnchorMax().x, 0.3F);
    EXPECT_FLOAT_EQ(handleRect.AnchorMax().y, 1.0F);
    EXPECT_NEAR(fillRect.CanvasRect().max.x, 340.0F, 0.01F);

    slider.SetDirection(SliderDirection::RightToLeft);
    EXPECT_FLOAT_EQ(fillRect.AnchorMin().x, 0.7F);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().x, 1.0F);
    EXPECT_FLOAT_EQ(handleRect.AnchorMin().x, 0.7F);
}

TEST_F(UiSlider, IgnoresPointersWhileNotInteractableAndSetsWithoutNotifying) {
    slider.SetInteractable(false);
    events.PointerDown(0, At(0.6F));
    events.PointerMove(0, At(0.7F));
    events.PointerUp(0, At(0.7F));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0F);

    slider.SetValueWithoutNotify(0.4F);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4F);
    EXPECT_TRUE(log.values.empty());
}

TEST_F(UiSlider, RefusesABadRangeAndNaN) {
    ASSERT_TRUE(slider.SetRange(0.0F, 10.0F));
    slider.SetValue(7.0F);
    log.values.clear();
    tests::LogCapture capture;

    EXPECT_FALSE(slider.SetRange(5.0F, 1.0F));
    EXPECT_FALSE(slider.SetRange(0.0F, INFINITY));
    slider.SetValue(NAN);
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.0F);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 10.0F);
    EXPECT_FLOAT_EQ(slider.Value(), 7.0F);
    EXPECT_TRUE(log.values.empty());
    EXPECT_EQ(capture.LineCount(), 3);

    // A narrower range brings the value inside and says so.
    ASSERT_TRUE(slider.SetRange(0.0F, 5.0F));
    EXPECT_EQ(log.values, (std::vector<float>{5.0F}));
}

}  // namespace
}  // namespace gravetap::engine
