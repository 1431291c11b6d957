// The display window in the whole headless game, reached from the preferences by clicking widget
// paths as a finger would: each button steps its setting on, says what it is now (in the player's
// language), and closing brings the preferences back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/DriveSession.h"
#include "app/drive/ScenePath.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* Panel = "WindowsCanvas/DisplayWindow/Panel/";

// The game is declared before the drive session, which is built from its session and clock. Both
// exist by the time the constructor body sends its first command.
class DrivenDisplayWindow : public ::testing::Test {
protected:
    // EXPECT is used here because ASSERT contains a return statement that a constructor cannot
    // hold. The two seconds take the game past its start before a test clicks anything.
    DrivenDisplayWindow() { EXPECT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true); }

    json Send(const json& command) { return drive.Handle(command.dump()); }

    void Click(const std::string& path) {
        const json reply = Send({{"cmd", "click"}, {"path", path}});
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 0.5}})["ok"], true);
    }

    // Finds the button by path and reads the text label below it. A missing button or label gives
    // an empty string, so the caller's comparison fails instead of a null pointer being followed.
    std::string Label(const char* button) {
        const engine::SceneObject* object = app::FindByPath(game.session.GetScene(), std::string(Panel) + button);
        EXPECT_NE(object, nullptr) << button;
        const auto* label = object != nullptr ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "";
    }

    json Display() { return Send({{"cmd", "state"}, {"parts", {"display"}}})["display"]; }

    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    app::DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DrivenDisplayWindow, EachButtonStepsItsSettingAndSaysWhatItIsNow) {
    Click("PreferencesCanvas/PreferencesButton");
    Click("WindowsCanvas/PreferencesWindow/Panel/DisplayButton");
    EXPECT_EQ(Send({{"cmd", "state"}})["windows"], json::array({"DisplayWindow"}));
    // These four starting values are what the table below counts on, as each press moves on from
    // the current value.
    EXPECT_EQ(Label("NotationButton"), "Numbers: 1,2 Mln");
    EXPECT_EQ(Label("TextSizeButton"), "Text size: Normal");
    EXPECT_EQ(Label("PaletteButton"), "Colours: Standard");
    EXPECT_EQ(Label("FlashingButton"), "Reduce flashing: Off");

    struct Step {
        const char* button;
        const char* setting;
        json value;
        std::string label;
    };
    // The rows depend on their order: each begins where the one before left its setting, and the
    // first three settings go full circle. Scientific and Engineering share a label because the
    // exponent 6 is a multiple of three, so 1.23e6 is right in both; only the setting's value
    // tells them apart. Reduced flashing is left on for the change below to turn off.
    const Step steps[] = {
        {"NotationButton", "notation", "Scientific", "Numbers: 1.23e6"},
        {"NotationButton", "notation", "Engineering", "Numbers: 1.23e6"},
        {"NotationButton", "notation", "Short", "Numbers: 1,2 Mln"},
        {"TextSizeButton", "textSize", "Large", "Text size: Large"},
        {"TextSizeButton", "textSize", "Largest", "Text size: Largest"},
        {"TextSizeButton", "textSize", "Normal", "Text size: Normal"},
        {"PaletteButton", "palette", "ColourBlindSafe", "Colours: Colour-blind safe"},
        {"PaletteButton", "palette", "Standard", "Colours: Standard"},
        {"FlashingButton", "reduceFlashing", true, "Reduce flashing: On"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        Click(std::string(Panel) + step.button);
        EXPECT_EQ(Display()[step.setting], step.value);
        EXPECT_EQ(Label(step.button), step.label);
    }

    // A change from elsewhere while the window is open shows at once.
    ASSERT_EQ(Send({{"cmd", "display"}, {"notation", "Engineering"}, {"reduceFlashing", false}})["ok"], true);
    // No time is advanced after the display command, so the labels must have changed while it was
    // handled and not in a later frame.
    EXPECT_EQ(Label("NotationButton"), "Numbers: 1.23e6");
    EXPECT_EQ(Label("FlashingButton"), "Reduce flashing: Off");

    Click(std::string(Panel) + "CloseButton");
    EXPECT_EQ(Send({{"cmd", "state"}})["windows"], json::array({"PreferencesWindow"}));
}

TEST_F(DrivenDisplayWindow, TheLabelsSpeakThePlayersLanguage) {
    Click("PreferencesCanvas/CheatsButton");
    // The German switch is on the cheats window's third page, two presses after the first.
    for (int page = 0; page < 2; ++page) {
        Click("WindowsCanvas/CheatsWindow/Panel/NextButton");
    }
    Click("WindowsCanvas/CheatsWindow/Panel/Switches/German");
    Click("WindowsCanvas/CheatsWindow/Panel/CloseButton");
    // The window is opened after the language has changed, so this covers labels filled in on
    // opening, not ones switched while on screen.
    ASSERT_EQ(Send({{"cmd", "open"}, {"window", "DisplayWindow"}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(Label("TextSizeButton"), "Textgröße: Normal");
    EXPECT_EQ(Label("PaletteButton"), "Farben: Standard");
    EXPECT_EQ(Label("FlashingButton"), "Weniger Blinken: Aus");
}

}  // namespace
}  // namespace gravetap::windows
