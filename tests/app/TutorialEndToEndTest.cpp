// A new profile played through the tutorial to its first night only by touching what the finger
// points at (and, where nothing is pointed at, by playing: tapping zombies, hiring): each step's
// screen is checked on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/app/TutorialGame.h"

namespace gravetap::tests {
namespace {

using json = nlohmann::ordered_json;

/// The steps a player must touch a widget to finish; each needs the finger on that widget.
const std::set<std::string> TouchSteps{
    "Begining",
    "OpenUnitsWindow",
    "UpgradeHand",
    "CloseUnitsWindow",
    "ClickPandaButton",
    "ClickHireButton",
    "OpenBarricadesWindowNoBlock",
    "OpenBarricadesWindowBlock",
    "BuyFirstUpgrade",
    "WaitForWindowClose",
    "OpenHandChangeWindow",
    "StartRockMusic",
    "OpenTankWindow",
    "StartTank",
    "OpenNightStartWindowFinger",
    "StartFirstNight",
    "ShowDeathWindow",
};

const json* FindWidget(const json& widgets, const std::string& path) {
    for (const json& widget : widgets) {
        if (widget["path"] == path) {
            return &widget;
        }
        if (path.starts_with(widget["path"].get<std::string>() + "/")) {
            return FindWidget(widget["children"], path);
        }
    }
    return nullptr;
}

/// The screen of a step once it has settled: what the finger points at is there to be touched, and
/// the tutorial line under the HUD says what the tutorial says.
void CheckScreen(TutorialPlayer& player, const std::string& step) {
    const json state = player.Send({{"cmd", "state"}, {"parts", {"tutorial", "widgets"}}});
    const json& tutorial = state["tutorial"];
    const json& finger = tutorial["finger"];
    if (TouchSteps.contains(step)) {
        EXPECT_EQ(tutorial["overlay"], step) << "the overlay shows the step's page";
        ASSERT_TRUE(finger.is_string()) << step << ": the finger must point at what to touch";
        const json* target = FindWidget(state["widgets"], finger.get<std::string>());
        ASSERT_NE(target, nullptr) << step << ": " << finger;
        EXPECT_TRUE((*target)["visible"].get<bool>()) << step << ": the finger points at a hidden " << finger;
    }
    if (step == "OpenUnitsWindow") {
        const json* hudButton = FindWidget(state["widgets"], TutorialPlayer::UnitsButton);
        ASSERT_NE(hudButton, nullptr);
        EXPECT_FALSE((*hudButton)["visible"].get<bool>())
            << "the HUD hides its own units button for the lesson";
    }
    const json* line = FindWidget(state["widgets"], "HudCanvas/Hud/TutorialText");
    ASSERT_NE(line, nullptr);
    const std::string text = tutorial["text"];
    EXPECT_EQ((*line)["active"].get<bool>(), !text.empty()) << step;
    if (!text.empty()) {
        EXPECT_EQ((*line)["text"], text) << step;
        EXPECT_FALSE(text.starts_with("tutorial/")) << step << ": the line shows a term's key, not its text";
    }
}

TEST(TutorialEndToEnd, ANewPlayerIsLedFromTheStartWindowThroughTheFirstNight) {
    TutorialGame game;
    TutorialPlayer& player = game.Player();
    player.Advance(1.0);

    const json start = player.State();
    EXPECT_EQ(start["tutorial"]["step"], "Begining");
    EXPECT_TRUE(std::ranges::find(start["windows"], json("TutorialStartWindow")) != start["windows"].end())
        << start["windows"];
    EXPECT_TRUE(start["zombies"].empty()) << "no wave before the player has read the welcome";

    std::vector<std::string> seen{"Begining"};
    CheckScreen(player, "Begining");
    // Generous: the player needs the gold of five defenders; the simulated clock runs much faster.
    constexpr double MostSeconds = 3.0 * 3600.0;
    double played = 0.0;
    while (seen.back() != "OpenPuzzlesWindow" && played < MostSeconds) {
        player.Move();
        played += 0.5;
        const std::string step = player.Step();
        if (step != seen.back()) {
            seen.push_back(step);
            player.Advance(0.5);
            CheckScreen(player, step);
        }
    }
    ASSERT_EQ(seen.back(), "OpenPuzzlesWindow")
        << "stuck at " << seen.back() << " after " << seen.size() << " steps: "
        << player.Send({{"cmd", "state"}, {"parts", {"clock", "tutorial", "windows", "profile"}}}).dump()
        << (player.refusals.empty() ? std::string()
                                    : "; the finger's last refused touch: " + player.refusals.back());

    const std::vector<std::string> mainPath{"Begining",           "FirstWave",          "OpenUnitsWindow",
                                            "UpgradeHand",        "CloseUnitsWindow",   "SecondWave",
                                            "ClickPandaButton",   "ClickHireButton",    "ThirdWave",
                                            "CollectOneThousand", "HireFiveCharacters", "StartFirstNight",
                                            "FinishFirstNight",   "OpenPuzzlesWindow"};
    auto at = seen.begin();
    for (const std::string& step : mainPath) {
        at = std::find(at, seen.end(), step);
        EXPECT_NE(at, seen.end()) << step << " was never taught, or out of order";
    }
    EXPECT_TRUE(std::ranges::find(seen, std::string("OpenHandChangeWindow")) != seen.end())
        << "the first boss's lesson comes before the first night";
    const json tutorial = player.Send({{"cmd", "state"}, {"parts", {"tutorial"}}})["tutorial"];
    EXPECT_TRUE(std::ranges::find(tutorial["unlocks"], json("Night")) != tutorial["unlocks"].end());
    EXPECT_GE(player.touches.size(), TouchSteps.size() / 2) << "most steps were done by the finger";
}

}  // namespace
}  // namespace gravetap::tests
