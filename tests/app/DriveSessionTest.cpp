// The automation protocol in-process, on the whole headless game: every command gets one reply,
// time moves only by whole simulated frames, clicks go through the interface like a finger, and bad
// commands are answered with an error and change nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

/// Counts the application's pause events as the scene's objects get them.
class PauseCounter : public engine::Component {
public:
    // The conditional picks one of the two counters as an lvalue, so the += lands on whichever
    // event arrived.
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes) += 1; }
    int pauses = 0;
    int resumes = 0;
};

// Holds a complete headless game with a command session on top, and each test gets its own copy,
// so frames, clicks and pauses start from zero. Tests talk to the game through replies and look
// into `game` or the counters when a reply alone would not prove the effect.
class DriveSessionTest : public ::testing::Test {
protected:
    // Goes through text on purpose, so a well-formed command takes the same parsing path as an
    // outside line. Input that is not valid JSON cannot be built this way and is handed to
    // drive.Handle directly.
    json Send(const json& command) { return drive.Handle(command.dump()); }

    /// A canvas under the loading screen with a panel holding a labelled button.
    engine::Button& AddButton() {
        // The nesting gives the widget paths used by the tests: Hud/Panel/Play and
        // Hud/Panel/Play/Label. Renaming an object here breaks those lookups.
        engine::Scene& scene = game.session.GetScene();
        engine::SceneObject& canvasObject = scene.CreateObject("Hud");
        // Creating the component is not the whole job: the canvas is also added to the session's
        // canvas list.
        game.session.Canvases().Add(canvasObject.AddComponent<engine::Canvas>());
        engine::SceneObject& panel = scene.CreateObject("Panel", &canvasObject.GetTransform());
        panel.AddComponent<engine::RectTransform>(engine::RectPlacement::FillParent());
        engine::SceneObject& buttonObject = scene.CreateObject("Play", &panel.GetTransform());
        // Both anchors sit at (0.5, 0.25), so the button's centre is a fixed fraction of the
        // canvas. On the 540 by 960 screen that is x = 270 and a quarter of the height up from the
        // bottom, or y = 960 - 240 = 720 in pointer coordinates, which count down from the top.
        buttonObject.AddComponent<engine::RectTransform>(engine::RectPlacement{
            {0.5F, 0.25F}, {0.5F, 0.25F}, glm::vec2{0.5F}, glm::vec2{0.0F}, {400.0F, 150.0F}});
        buttonObject.AddComponent<engine::Image>();
        auto& button = buttonObject.AddComponent<engine::Button>();
        engine::SceneObject& label = scene.CreateObject("Label", &buttonObject.GetTransform());
        label.AddComponent<engine::TextLabel>().SetText("Play");
        // The handlers are bound to this fixture, so the connections are kept as its members. A
        // second call in one test would overwrite them, so call this once per test.
        _clicked = button.Clicked().Connect<&DriveSessionTest::OnClicked>(*this);
        _pressed = button.Pressed().Connect<&DriveSessionTest::OnPressed>(*this);
        return button;
    }

    void OnClicked(engine::Button&) { ++clicks; }
    void OnPressed(engine::Button&) { ++presses; }

    // The order of these members matters: `drive` is built from the game's session, its clock and
    // the writer, so they must be declared before it, and they are then destroyed after it.
    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{game.session, game.clock, screenshots};
    int clicks = 0;
    int presses = 0;

private:
    engine::Connection _clicked;
    engine::Connection _pressed;
};

// Searches depth first, comparing full paths, and returns null when nothing matches. The result
// points into the JSON passed in, so keep the state in a named variable while using it; a
// temporary reply would leave the pointer dangling.
const json* FindWidget(const json& widgets, const std::string& path) {
    for (const json& widget : widgets) {
        if (widget["path"] == path) {
            return &widget;
        }
        // Reads "children" without checking for it, so a widget needs that key even when it has no
        // children; an empty array simply ends the recursion.
        if (const json* found = FindWidget(widget["children"], path)) {
            return found;
        }
    }
    return nullptr;
}

// Unlike the widgets, the scene's objects come as one flat list with the full path in each entry,
// so no recursion is needed. The returned pointer has the same lifetime rule as in FindWidget.
const json* FindObject(const json& objects, const std::string& path) {
    for (const json& object : objects) {
        if (object["path"] == path) {
            return &object;
        }
    }
    return nullptr;
}

TEST_F(DriveSessionTest, StateDescribesTheClockTheInterfaceAndTheScene) {
    // No frame has been run yet, so these are the values straight after construction.
    const json state = Send({{"cmd", "state"}});
    ASSERT_EQ(state["ok"], true) << state.dump();
    EXPECT_EQ(state["cmd"], "state");
    EXPECT_EQ(state["clock"]["frames"], 0);
    EXPECT_EQ(state["clock"]["steps"], 0);
    EXPECT_EQ(state["clock"]["utc"], "2024-05-01T12:00:00.000Z");
    EXPECT_EQ(state["screen"], (json{{"width", 540}, {"height", 960}, {"tallScreen", true}}));
    EXPECT_EQ(state["windows"], json::array({"FakeLoadingScreenWindow"}))
        << "open until the first frame hides it";

    const json* title = FindWidget(state["widgets"], "WindowsCanvas/FakeLoadingScreenWindow/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "Gravetap");
    EXPECT_EQ((*title)["visible"], true);
    const json* fill =
        FindWidget(state["widgets"], "WindowsCanvas/FakeLoadingScreenWindow/Panel/ProgressBar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ((*fill)["fill"], 0.0);

    const json* road = FindObject(state["objects"], "Battlefield/Road/RoadSurface");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ((*road)["tag"], "Ground");
    EXPECT_EQ((*road)["layer"], 8);
    // JSON numbers compare exactly, so the height has to be reported as 0.02 and not as a
    // single-precision value widened to something like 0.0199999996.
    EXPECT_EQ((*road)["position"], (json{0.0, 0.02, 25.0}));
    EXPECT_NE(FindObject(state["objects"], "MainCamera"), nullptr);
    EXPECT_EQ(FindObject(state["objects"], "WindowsCanvas"), nullptr)
        << "the interface is listed as widgets only";
}

// One length of time to advance and the totals expected afterwards, counted from a fresh game.
// Frames and fixed steps are separate counts, since a frame may contain no step at all.
struct AdvanceCase {
    std::string name;
    json command;
    int frames;
    int steps;
    double time;
};

// Combines the fixture with a parameter, so each case runs on a new game and the expected totals
// need no offset.
class DriveAdvance : public DriveSessionTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(DriveAdvance, MovesTheGameAndTheClockBySimulatedFrames) {
    const AdvanceCase& advance = GetParam();
    const json reply = Send(advance.command);
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["clock"]["frames"], advance.frames);
    EXPECT_EQ(reply["clock"]["steps"], advance.steps);
    // The time is a sum of many short frames, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(reply["clock"]["time"].get<double>(), advance.time, 1e-6);
    // The reply could be right while the game's clock stood still, so the clock itself is also
    // measured against its starting moment, noon on 1 May 2024.
    EXPECT_NEAR((game.clock.UtcNow() - engine::DateTime::FromCalendar(2024, 5, 1, 12)).TotalSeconds(),
                advance.time, 1e-6);
}

// By seconds, a frame lasts 1/60 s and a fixed step 0.02 s. So 0.06 s is 3.6 frames, run as three
// full ones and a shorter fourth, and exactly 3 steps; 0.01 s is one short frame that reaches no
// step. By steps, each step gets its own frame of 0.02 s, so 7 steps take 7 frames and 0.14 s.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DriveAdvance,
    ::testing::Values(AdvanceCase{"OneSecond", {{"cmd", "advance"}, {"seconds", 1}}, 60, 50, 1.0},
                      AdvanceCase{"HalfASecond", {{"cmd", "advance"}, {"seconds", 0.5}}, 30, 25, 0.5},
                      AdvanceCase{"LessThanAFrame", {{"cmd", "advance"}, {"seconds", 0.01}}, 1, 0, 0.01},
                      AdvanceCase{
                          "NotAWholeNumberOfFrames", {{"cmd", "advance"}, {"seconds", 0.06}}, 4, 3, 0.06},
                      AdvanceCase{"Nothing", {{"cmd", "advance"}, {"seconds", 0}}, 0, 0, 0.0},
                      AdvanceCase{"SevenSteps", {{"cmd", "advance"}, {"steps", 7}}, 7, 7, 0.14}),
    [](const auto& advance) { return advance.param.name; });

// The leftover 0.01 s must neither swallow a requested step nor produce an extra one: 0.05 s and
// three steps of 0.02 s make 0.11 s, which holds five whole steps.
TEST_F(DriveSessionTest, StepsAfterSecondsStillAddOneStepEach) {
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 0.05}})["ok"], true);  // 2 steps and half a step over
    const json reply = Send({{"cmd", "advance"}, {"steps", 3}});
    EXPECT_EQ(reply["clock"]["steps"], 5);
}

TEST_F(DriveSessionTest, BadCommandsAreAnsweredWithAnErrorAndChangeNothing) {
    // Each pair is a raw input line and a fragment its error must contain. Only a fragment is
    // matched, so the rest of a message may be reworded. The limits are tested just outside the
    // range, such as 3601 seconds against a maximum of 3600.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not json", "malformed JSON"},
        {"[1, 2]", "a command is a JSON object"},
        {"{}", "missing \"cmd\""},
        {R"({"cmd": 5})", "missing \"cmd\""},
        {R"({"cmd": "fly"})", "unknown command \"fly\""},
        {R"({"cmd": "advance"})", "either \"seconds\" or \"steps\""},
        {R"({"cmd": "advance", "seconds": 1, "steps": 1})", "either \"seconds\" or \"steps\""},
        {R"({"cmd": "advance", "seconds": -1})", "between 0 and 3600"},
        {R"({"cmd": "advance", "seconds": 3601})", "between 0 and 3600"},
        {R"({"cmd": "advance", "seconds": "1"})", "must be a finite number"},
        {R"({"cmd": "advance", "steps": 0})", "whole number from 1"},
        {R"({"cmd": "advance", "steps": 1.5})", "whole number from 1"},
        {R"({"cmd": "pointer", "x": 10})", "missing \"y\""},
        {R"({"cmd": "pointer", "x": 10, "y": 10, "down": "yes"})", "true or false"},
        {R"({"cmd": "click"})", "missing \"path\""},
        {R"({"cmd": "click", "path": "Nowhere/Button"})", "no object at \"Nowhere/Button\""},
        {R"({"cmd": "click", "path": "Battlefield/Road"})", "not on a canvas"},
        {R"({"cmd": "screenshot", "path": ""})", "non-empty string"},
        {R"({"cmd": "resize", "width": 10, "height": 10})", "from 16 to 8192"},
        {R"({"cmd": "pause", "paused": 1})", "true or false"},
    };
    // All the lines go to the same session, so an effect left behind by one of them would still be
    // visible in the checks after the loop.
    for (const auto& [line, error] : cases) {
        const json reply = drive.Handle(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"].get<std::string>().find(error), std::string::npos)
            << line << " -> " << reply.dump();
    }
    EXPECT_TRUE(screenshots.files.empty()) << "a refused screenshot draws nothing";
    const json state = Send({{"cmd", "state"}});
    EXPECT_EQ(state["clock"]["frames"], 0);
    EXPECT_EQ(state["paused"], false);
    EXPECT_EQ(state["screen"]["width"], 540);
}

TEST_F(DriveSessionTest, WindowsListTheLoadingScreenUntilTheGameHidesIt) {
    const char* screen = "WindowsCanvas/FakeLoadingScreenWindow";
    EXPECT_EQ(Send({{"cmd", "state"}})["windows"], json::array({"FakeLoadingScreenWindow"}));

    // One step is one frame, enough for the game to start and ask the loading screen to close, but
    // too short for the fade to end.
    ASSERT_EQ(Send({{"cmd", "advance"}, {"steps", 1}})["ok"], true);
    const json hiding = Send({{"cmd", "state"}});
    // A window leaves this list as soon as it begins to close, while its widget stays active until
    // the fade ends. To know whether the screen is still covered, look at the widget and not at
    // the list.
    EXPECT_EQ(hiding["windows"], json::array()) << "closed by the late start of the first frame";
    ASSERT_NE(FindWidget(hiding["widgets"], screen), nullptr);
    EXPECT_EQ((*FindWidget(hiding["widgets"], screen))["active"], true) << "still fading out";

    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);
    const json gone = Send({{"cmd", "state"}});
    EXPECT_EQ(gone["windows"], json::array());
    // The hidden window is kept as an inactive widget, not destroyed, which is why the lookup can
    // be dereferenced here.
    EXPECT_EQ((*FindWidget(gone["widgets"], screen))["active"], false);
}

TEST_F(DriveSessionTest, StateListsTheWaveAndEveryZombieOnTheField) {
    const json before = Send({{"cmd", "state"}});
    EXPECT_EQ(before["waves"]["waveNumber"], 0) << "no wave before the first frame";
    EXPECT_EQ(before["zombies"], json::array());

    // Long enough for the first wave to start and send zombies onto the road, and short enough
    // that none has died.
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 3}})["ok"], true);
    const json state = Send({{"cmd", "state"}});
    const json& waves = state["waves"];
    EXPECT_EQ(waves["waveNumber"], 1);
    EXPECT_EQ(waves["waveStarted"], true);
    EXPECT_EQ(waves["liveCount"], waves["zombieCount"]) << "nobody has died yet";
    EXPECT_EQ(waves["mainType"], "Basic");
    const auto& collection = game.session.Game().GetZombieCollection();
    ASSERT_EQ(state["zombies"].size(), static_cast<std::size_t>(collection.Count()));
    ASSERT_FALSE(state["zombies"].empty());
    // A wave's live count includes zombies that have not come out yet, so the collection alone may
    // be smaller than it.
    EXPECT_EQ(waves["liveCount"].get<int>(), collection.Count() + waves["queuedCount"].get<int>())
        << "every live record is on the road or waiting at the spawner";
    // The state keeps the collection's order, so entry 0 can be compared with the collection's
    // front zombie.
    const json& first = state["zombies"][0];
    EXPECT_EQ(first["id"], collection.Zombies().front()->GetInstanceID());
    EXPECT_EQ(first["type"], "Basic");
    EXPECT_EQ(first["boss"], false);
    EXPECT_EQ(first["health"], first["healthMax"]);
    EXPECT_EQ(first["lifeState"], "Alive");
    EXPECT_EQ(first["moveState"], "Moving");
    EXPECT_EQ(first["action"], "MovingToBarricades");
    // Index 2 is z. Zombies walk towards smaller z, so a value under 49 shows that this one has
    // moved.
    EXPECT_LT(first["position"][2].get<double>(), 49.0) << "left the spawn line";
}

TEST_F(DriveSessionTest, ClickByPathTapsTheWidgetOnceNothingCoversIt) {
    AddButton();
    // A click by path is not a direct call to the button: whatever lies on top at that point would
    // receive the touch, so the command is refused and names the object in the way.
    const json covered = Send({{"cmd", "click"}, {"path", "Hud/Panel/Play"}});
    EXPECT_EQ(covered["ok"], false);
    EXPECT_NE(covered["error"].get<std::string>().find(
                  "covered by \"WindowsCanvas/FakeLoadingScreenWindow/Panel\""),
              std::string::npos)
        << covered.dump();
    EXPECT_EQ(clicks, 0);

    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);  // the loading screen is gone
    const json reply = Send({{"cmd", "click"}, {"path", "Hud/Panel/Play"}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["hit"], "Hud/Panel/Play");
    // The click lands on the centre of the button's rectangle, in screen pixels from the top left.
    EXPECT_EQ(reply["at"], (json{270.0, 720.0}));
    EXPECT_EQ(clicks, 1);

    // The button's label lets touches through to the button.
    ASSERT_EQ(Send({{"cmd", "click"}, {"path", "Hud/Panel/Play/Label"}})["ok"], true);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriveSessionTest, HiddenWidgetsCannotBeClicked) {
    engine::Button& button = AddButton();
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);
    // Hidden only after the loading screen has gone, so that the refusal is about visibility and
    // not about being covered.
    button.Owner().SetActive(false);
    const json reply = Send({{"cmd", "click"}, {"path", "Hud/Panel/Play"}});
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply["error"].get<std::string>().find("not visible"), std::string::npos);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriveSessionTest, ThePointerPressesAndReleasesThroughTheInterface) {
    AddButton();
    ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);
    // Pressing and releasing are separate commands here. The button reports the press at once,
    // while the click has to wait for the release.
    json reply = Send({{"cmd", "pointer"}, {"x", 270}, {"y", 720}, {"down", true}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["down"], true);
    EXPECT_EQ(reply["overUi"], true);
    EXPECT_EQ(reply["hit"], "Hud/Panel/Play");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);

    // Leaving out "down" keeps the pointer's present state, so this moves a finger that is still
    // touching.
    reply = Send({{"cmd", "pointer"}, {"x", 271}, {"y", 721}});  // a move keeps it pressed
    EXPECT_EQ(reply["down"], true);
    // The release is one pixel from where the press began and still inside the button, so it
    // counts as a click.
    reply = Send({{"cmd", "pointer"}, {"x", 271}, {"y", 721}, {"down", false}});
    EXPECT_EQ(reply["down"], false);
    EXPECT_EQ(clicks, 1);

    // The panel fills the canvas but carries only a rectangle, so it does not catch the pointer in
    // this corner. With nothing hit, "hit" is present as JSON null.
    reply = Send({{"cmd", "pointer"}, {"x", 10}, {"y", 10}});
    EXPECT_EQ(reply["overUi"], false);
    EXPECT_EQ(reply["hit"], nullptr);
}

TEST_F(DriveSessionTest, PauseHoldsTimeAndReachesTheSceneUntilResumed) {
    // The component is added before the first pause, so it can witness both changes.
    auto& counter = game.session.GetScene().CreateObject("Counter").AddComponent<PauseCounter>();
    // Without a "paused" field the command means pause; resuming takes an explicit false.
    EXPECT_EQ(Send({{"cmd", "pause"}})["paused"], true);
    EXPECT_EQ(Send({{"cmd", "pause"}})["paused"], true);
    EXPECT_EQ(counter.pauses, 1) << "a second pause is no new event";
    const json refused = Send({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(Send({{"cmd", "state"}})["paused"], true);

    EXPECT_EQ(Send({{"cmd", "pause"}, {"paused", false}})["paused"], false);
    EXPECT_EQ(counter.resumes, 1);
    // The frame count is a total, so exactly 60 also proves that the refused advance added nothing
    // and that no time was saved up during the pause.
    EXPECT_EQ(Send({{"cmd", "advance"}, {"seconds", 1}})["clock"]["frames"], 60);
}

TEST_F(DriveSessionTest, ResizingFollowsTheScreenShape) {
    // The shape decides, not the size: 1024 / 768 is about 1.33, against 960 / 540, about 1.78,
    // for the tall default. The state is read without advancing, so the layouts must switch within
    // the command itself.
    const json reply = Send({{"cmd", "resize"}, {"width", 768}, {"height", 1024}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["tallScreen"], false);
    const json state = Send({{"cmd", "state"}});
    // Guards against an empty pass: if the layouts were renamed, the loop would match nothing and
    // check nothing.
    bool sawActiveLayout = false;
    for (const json& object : state["objects"]) {
        const std::string path = object["path"];
        // Exactly two slashes selects the layouts themselves; objects inside a layout have at
        // least three and are skipped.
        const bool isLayout =
            path.rfind("Battlefield/SpawnLayouts/", 0) == 0 && std::count(path.begin(), path.end(), '/') == 2;
        if (isLayout) {
            EXPECT_EQ(object["active"], path.find("SpawnLayout0_") != std::string::npos) << path;
            sawActiveLayout = sawActiveLayout || object["active"] == true;
        }
    }
    EXPECT_TRUE(sawActiveLayout);
}

TEST_F(DriveSessionTest, ScreenshotDrawsTheSessionAndSaysWhyAWriteFailed) {
    const json reply = Send({{"cmd", "screenshot"}, {"path", "shots/frame.png"}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["path"], "shots/frame.png");
    EXPECT_EQ(reply["width"], 540);
    EXPECT_EQ(reply["height"], 960);
    // Compares addresses, to show that the writer was given this very session.
    EXPECT_EQ(screenshots.drawn, &game.session);
    EXPECT_EQ(screenshots.files, std::vector<std::filesystem::path>{"shots/frame.png"});

    // The fake now returns false with this text, and the reply must put the file's name in front
    // of it.
    screenshots.failure = "no room left";
    const json failed = Send({{"cmd", "screenshot"}, {"path", "shots/next.png"}});
    EXPECT_EQ(failed["ok"], false);
    EXPECT_EQ(failed["error"], "cannot write \"shots/next.png\": no room left");
}

TEST_F(DriveSessionTest, RunAnswersEachCommandOnItsOwnLineAndStopsAtQuit) {
    // Six lines go in and three replies come out: the empty line and the blank one are passed
    // over, bad JSON gets an error without ending the loop, and the command after quit is not
    // answered.
    std::istringstream in("{\"cmd\":\"state\"}\n\n   \nnot json\n{\"cmd\":\"quit\"}\n{\"cmd\":\"state\"}\n");
    std::ostringstream out;
    drive.Run(in, out);
    std::istringstream replies(out.str());
    std::vector<json> lines;
    for (std::string line; std::getline(replies, line);) {
        // Parsing throws unless the line is one complete JSON value, so a reply spread over
        // several lines would fail here.
        lines.push_back(json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3U) << out.str();
    EXPECT_EQ(lines[0]["ok"], true);
    EXPECT_EQ(lines[1]["ok"], false);
    EXPECT_EQ(lines[2], (json{{"ok", true}, {"cmd", "quit"}, {"quit", true}}));
    EXPECT_TRUE(drive.HasQuit());
    // Quitting belongs to the session and not just to the loop, so a direct call is refused
    // afterwards as well.
    EXPECT_EQ(drive.Handle(R"({"cmd":"state"})")["error"], "the game has quit");
}

TEST_F(DriveSessionTest, TheEndOfTheInputQuitsTheGame) {
    std::istringstream in("{\"cmd\":\"advance\",\"steps\":1}");  // no newline after the last command
    std::ostringstream out;
    drive.Run(in, out);
    const std::string replies = out.str();
    // One newline means one reply: the last command is answered without its line ending, and the
    // quit caused by the end of input adds no reply of its own.
    EXPECT_EQ(std::count(replies.begin(), replies.end(), '\n'), 1);
    EXPECT_TRUE(drive.HasQuit());
}

}  // namespace
}  // namespace gravetap::app
