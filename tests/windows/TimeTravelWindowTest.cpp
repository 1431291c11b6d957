// The time-travel window on its own widgets in a real scene stepped by the game loop: it covers the
// field, has the game jump once the backdrop is dark, shows the currencies before and after, and
// hides itself; the field cannot be touched meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/drive/ScenePath.h"
#include "engine/localisation/Localisation.h"
#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRaycaster.h"
#include "game/combat/IFakeHudInfo.h"
#include "game/config/UpgradesConfigAsset.h"
#include "game/shared/Signals.h"
#include "game/shared/UpgradeType.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/ITimeTravelApplier.h"
#include "game/windows/TimeTravelView.h"
#include "game/windows/TimeTravelWindow.h"
#include "tests/support/LogCapture.h"

namespace gravetap::windows {
namespace {

using engine::SceneObject;
using engine::TimeSpan;

// Plays the time-travel window in a small scene whose loop is stepped by hand, 0.02 s a frame. The
// fixture owns the loop, scheduler, tweens and two canvases; a test calls Build, then Show, then
// RunFor, and reads the widgets back by their paths. Two fakes stand in for the game: the window
// reads its currency texts from one and calls the other when it jumps. The second rewrites the
// texts of the first, so changed labels prove that the window read them again after the jump. Time
// tolerances are given in frames, because events can only land on a frame.
constexpr double Frame = 0.02;

/// The HUD's texts; they change when the game applies the jump.
class HudRecord final : public combat::IFakeHudInfo {
public:
    [[nodiscard]] combat::FakeHudInfo GetFakeHudInfo() const override { return info; }
    // Differs from the texts set by the jump in the first two fields (7 becomes 42) and agrees in
    // the third (20), so a full comparison tells the old reading from the new one.
    combat::FakeHudInfo info{"1,2 K", "7", "20"};
};

/// The game's side of the jump: what it was asked and what the screen looked like then.
class GameRecord final : public ITimeTravelApplier {
public:
    GameRecord(HudRecord& hud, const engine::GameLoop& loop) : _hud(hud), _loop(loop) {}
    // Takes its snapshot inside the call, because the clock and the backdrop move on with the next
    // frames and the state at the jump could not be read back later. The HUD texts change before
    // it returns, so whatever the window reads afterwards is new.
    void ApplyTimeTravel(TimeSpan timeToTravel) override {
        spans.push_back(timeToTravel);
        appliedAt = _loop.Time().time;
        // An alpha lies between 0 and 1, so -1 cannot pass for a dark backdrop when none was set.
        backdropAlphaThen = backdrop != nullptr ? backdrop->Alpha() : -1.0F;
        _hud.info = {"9,9 M", "42", "20"};
    }
    void OnTimeTravelWindowHidden() override { ++hiddenCalls; }
    // Keeps one entry per call, so its size is also the number of jumps.
    std::vector<TimeSpan> spans;
    int hiddenCalls = 0;
    // Negative until the first jump, which fails the lower bound of half a second if no jump came.
    double appliedAt = -1.0;
    float backdropAlphaThen = -1.0F;
    // Not owned. Build sets it once the view exists; before that there is no widget to point at.
    const engine::CanvasGroup* backdrop = nullptr;

private:
    // Both references are only borrowed, so the fixture has to declare the HUD and the loop before
    // this record.
    HudRecord& _hud;
    const engine::GameLoop& _loop;
};

class TimeTravelWindowTest : public ::testing::Test {
protected:
    // The body runs after all the members declared further down are initialised, so it can already
    // use the loop, the scene objects and the canvases.
    TimeTravelWindowTest() {
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        // The field's own touch layer under the windows: what a touch reaches when nothing covers it.
        auto& fieldCanvas = fieldCanvasObject.AddComponent<engine::Canvas>();
        canvases.Add(fieldCanvas);
        SceneObject& field = scene.CreateObject("Field", &fieldCanvasObject.GetTransform());
        // Filling the parent and carrying an image gives a touch at any tested point something to
        // hit.
        field.AddComponent<engine::RectTransform>(engine::RectPlacement::FillParent());
        field.AddComponent<engine::Image>();
        fieldWidget = &field;
        auto& windowsCanvas = windowsObject.AddComponent<engine::Canvas>();
        // Raises the windows above the field's canvas, which keeps its default order, so a shown
        // window is reached before the field.
        windowsCanvas.SetSortingOrder(10);
        canvases.Add(windowsCanvas);
    }

    // As in the game, the scene goes first, while the scheduler its windows use still stands.
    ~TimeTravelWindowTest() override { scenePtr.reset(); }

    /// The view and the manager in the game's order: the manager collects the windows built before it.
    void Build(bool inject = true) {
        view = std::make_unique<TimeTravelView>(scene, windowsObject.GetTransform(), tweens, scheduler, localisation);
        // Owned by the scene object it is added to; the fixture keeps a plain pointer, which is
        // valid only while the scene stands.
        manager = &windowsObject.AddComponent<ui::WindowsManager>(*signals, tweens, nullptr);
        game.backdrop = &Backdrop();
        // Without this step the window has neither a game to call nor a HUD to read, which is the
        // state the last test needs.
        if (inject) {
            Window().Inject({.gameController = game, .mainUI = &hud});
        }
    }

    void Show(TimeSpan span) { manager->ShowWindow<TimeTravelWindow>(span); }
    // Runs whole frames until their sum reaches the given time, so an uneven span is rounded up:
    // 0.4 s takes 20 frames, 0.25 s takes 13 and really lasts 0.26 s, and 0 takes none. The 1e-6
    // absorbs the rounding error of adding 0.02 again and again, which could otherwise add a
    // frame.
    void RunFor(double seconds) {
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    TimeTravelWindow& Window() const { return view->Window(); }
    // Asks the manager, whereas IsActive asks the scene object. The two disagree during the
    // fade-out: the manager already counts the window as closed while its object is still active.
    bool IsOpen() const { return manager->IsWindowOpened<TimeTravelWindow>(); }
    bool IsActive() const { return Window().Owner().ActiveSelf(); }
    // Takes a path relative to the window with its leading slash, so "/Panel" is looked up as
    // "Windows/TimeTravelWindow/Panel".
    SceneObject& Widget(const std::string& path) const {
        SceneObject* widget = app::FindByPath(scene, "Windows/TimeTravelWindow" + path);
        EXPECT_NE(widget, nullptr) << path;
        return *widget;
    }
    const engine::CanvasGroup& Backdrop() const { return *Widget("/Blocker").GetComponent<engine::CanvasGroup>(); }
    const engine::CanvasGroup& Panel() const { return *Widget("/Panel").GetComponent<engine::CanvasGroup>(); }
    const engine::CanvasGroup& FakeHudLayer() const {
        return *Widget("/FakeHud").GetComponent<engine::CanvasGroup>();
    }
    // Returns gold, medals and gasoline in that order, the order in which the expected lists are
    // written.
    std::vector<std::string> FakeHudTexts() const {
        std::vector<std::string> texts;
        for (const char* name : {"/FakeHud/GoldText", "/FakeHud/MedalsText", "/FakeHud/GasolineText"}) {
            texts.push_back(Widget(name).GetComponent<engine::TextLabel>()->Text());
        }
        return texts;
    }
    /// The widget a touch at a screen point reaches, or null for the game behind the interface.
    const SceneObject* TouchAt(glm::vec2 screenPoint) const { return engine::RaycastUi(canvases, screenPoint); }
    // Climbs from the hit widget through its parents until it meets the window's own object, so a
    // hit on a nested label counts too. A null hit skips the loop and gives false.
    bool IsInWindow(const SceneObject* hit) const {
        for (const engine::Transform* at = hit != nullptr ? &hit->GetTransform() : nullptr; at != nullptr;
             at = at->Parent()) {
            if (&at->Owner() == &Window().Owner()) {
                return true;
            }
        }
        return false;
    }

    void OnClosed() { ++closings; }

    // Declared before the connection, whose initialiser needs it; members are destroyed in
    // reverse, so the connection goes before the signals it hangs on.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    int closings = 0;
    engine::Connection closed =
        signals->Get<shared::WindowClosedSignal>().Connect<&TimeTravelWindowTest::OnClosed>(*this);
    engine::TweenEngine tweens;
    // Held by pointer so that the destructor can drop the scene before the other members; the
    // reference below lets the rest of the fixture use it plainly.
    std::unique_ptr<engine::Scene> scenePtr = std::make_unique<engine::Scene>();
    engine::Scene& scene = *scenePtr;
    engine::GameLoop loop{scene};
    // Reads the loop's clock, so the loop has to be declared first.
    engine::Scheduler scheduler{loop.Time()};
    engine::CanvasStack canvases;
    engine::Localisation localisation = engine::Localisation::Load(app::ShippedDataDir() / "i18n");
    SceneObject& fieldCanvasObject = scene.CreateObject("FieldCanvas");
    SceneObject& windowsObject = scene.CreateObject("Windows");
    SceneObject* fieldWidget = nullptr;
    HudRecord hud;
    GameRecord game{hud, loop};
    std::unique_ptr<TimeTravelView> view;
    ui::WindowsManager* manager = nullptr;
};

TEST_F(TimeTravelWindowTest, ItIsBuiltHiddenUnderStableNamesAndFoundByTheManager) {
    Build();
    EXPECT_FALSE(IsActive());
    EXPECT_EQ(manager->GetWindow<TimeTravelWindow>(), &Window());
    EXPECT_EQ(Widget("/Panel/Message").GetComponent<engine::TextLabel>(), &view->Message());
    EXPECT_EQ(&windowsObject.GetTransform().Children().back()->Owner(), &Window().Owner())
        << "the last child of the windows' canvas";
}

// One window is shown four times in a row, so this also checks that a finished showing leaves
// nothing behind that spoils the next.
TEST_F(TimeTravelWindowTest, TheMessageIsTheTermOfTheSpan) {
    Build();
    struct Case {
        TimeSpan span;
        const char* message;
    };
    for (const Case& testCase : std::vector<Case>{{TimeSpan::FromSeconds(3600), "An hour later..."},
                                                  {TimeSpan::FromHours(4), "Four hours later..."},
                                                  {TimeSpan::FromDays(1), "A day later..."},
                                                  {TimeSpan::FromDays(7), "A week later..."}}) {
        Show(testCase.span);
        EXPECT_EQ(view->Message().Text(), testCase.message) << "at once, before the panel pops";
        EXPECT_EQ(Window().TimeToTravel(), testCase.span);
        RunFor(2.5);  // half a second in, 1.25 s shown, half a second out
        ASSERT_FALSE(IsActive()) << "gone before the next one";
    }
    EXPECT_EQ(game.spans.size(), 4U);
}

// An authored jump without its message would show the player a bare key.
TEST_F(TimeTravelWindowTest, EveryAuthoredTimeTravelHasItsMessage) {
    const config::UpgradesConfigAsset upgrades = config::UpgradesConfigAsset::Load(app::ShippedDataDir() / "config");
    int travels = 0;
    for (const config::UpgradeBalanceData& upgrade : upgrades.GetData()) {
        if (upgrade.UpgradeType == shared::UpgradeType::TimeTravel) {
            ++travels;
            // The parameter of a time-travel upgrade is its span in seconds, and the window itself
            // builds the term, so the test cannot drift from the key the window looks up.
            const std::string term = TimeTravelWindow::MessageTerm(TimeSpan::FromSeconds(upgrade.Parameter));
            EXPECT_TRUE(localisation.HasTerm(term)) << term;
        }
    }
    // Without this an upgrade list with no time travel in it would pass with nothing checked.
    EXPECT_GT(travels, 0);
}

TEST_F(TimeTravelWindowTest, TheFakeHudShowsTheOldCurrenciesUntilTheJumpAndTheNewOnesAfter) {
    Build();
    Show(TimeSpan::FromHours(1));
    // Read before any frame has run, so the texts must be filled in by the showing itself.
    EXPECT_EQ((std::vector<std::string>{"1,2 K", "7", "20"}), FakeHudTexts());
    EXPECT_FLOAT_EQ(FakeHudLayer().Alpha(), 1.0F) << "where the HUD's own row is, from the first frame";
    EXPECT_FLOAT_EQ(Backdrop().Alpha(), 0.0F);

    // The two runs straddle the jump, which comes at about half a second: 20 frames end at 0.4 s,
    // before it, and 10 more end at 0.6 s, after it.
    RunFor(0.4);
    EXPECT_TRUE(game.spans.empty());
    EXPECT_EQ((std::vector<std::string>{"1,2 K", "7", "20"}), FakeHudTexts());

    RunFor(0.2);
    ASSERT_EQ(game.spans.size(), 1U);
    EXPECT_EQ((std::vector<std::string>{"9,9 M", "42", "20"}), FakeHudTexts());
}

TEST_F(TimeTravelWindowTest, TheJumpHappensOnceWithTheSpanWhenTheBackdropIsDark) {
    Build();
    Show(TimeSpan::FromHours(4));
    // Runs well past the end of the showing, so a second jump would be counted as well.
    RunFor(3.0);
    ASSERT_EQ(game.spans.size(), 1U);
    EXPECT_EQ(game.spans[0], TimeSpan::FromHours(4));
    EXPECT_FLOAT_EQ(game.backdropAlphaThen, 1.0F) << "the field changes out of sight";
    EXPECT_GE(game.appliedAt, 0.5 - 1e-6) << "after the half second of the show";
    // Allows two frames of lag, so the jump has to fall between 0.5 s and 0.54 s.
    EXPECT_LT(game.appliedAt, 0.5 + 2 * Frame);
}

TEST_F(TimeTravelWindowTest, ItPopsTheMessageThenHidesItselfAQuarterPastTheSecondAfterTheJump) {
    Build();
    Show(TimeSpan::FromDays(1));
    RunFor(0.5);
    while (game.spans.empty()) {
        loop.RunFrame(Frame);
    }
    // The time of the jump is the origin for what follows, since the window's hiding is measured
    // from it and not from the moment of showing.
    const double jump = game.appliedAt;
    const engine::Transform& panel = Widget("/Panel").GetTransform();
    EXPECT_LT(panel.LocalScale().x, 0.2F) << "the pop starts with the jump";

    RunFor(0.3);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0F) << "past 1.1, settled at 1";
    EXPECT_FLOAT_EQ(Panel().Alpha(), 1.0F);

    // Stops just short of the hiding. With 1.25 s shown, 0.91 s are left to run, which takes 46
    // frames; with the 15 frames before, that is 1.22 s after the jump.
    RunFor(TimeTravelWindow::HideAfterSeconds - 0.3 - 2 * Frame);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(closings, 0);
    // The limit of two seconds ends the loop if the window stays open, and the check after it then
    // reports that.
    while (IsOpen() && loop.Time().time < jump + 2.0) {
        loop.RunFrame(Frame);
    }
    EXPECT_FALSE(IsOpen());
    // The window can only close on a frame, so it may be up to one frame off the exact time.
    EXPECT_NEAR(loop.Time().time - jump, TimeTravelWindow::HideAfterSeconds, Frame + 1e-6);
    EXPECT_EQ(closings, 1) << "the manager reported it hidden";
    EXPECT_TRUE(IsActive()) << "fading out";
    EXPECT_EQ(game.hiddenCalls, 0) << "the summary waits until the window has gone";

    // Takes 13 frames, 0.26 s into the half-second fade, so the backdrop must be partly
    // transparent. The 15 frames of the next run bring it to 0.56 s, past the end.
    RunFor(0.25);
    EXPECT_GT(Backdrop().Alpha(), 0.0F);
    EXPECT_LT(Backdrop().Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(FakeHudLayer().Alpha(), 1.0F) << "the HUD's own row takes over where it stands";
    RunFor(0.3);
    EXPECT_FALSE(IsActive());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(game.spans.size(), 1U);
    EXPECT_EQ(game.hiddenCalls, 1);
}

TEST_F(TimeTravelWindowTest, WhileShownTouchesLandOnTheWindowNotTheField) {
    Build();
    const glm::vec2 centre{540.0F, 960.0F};
    const glm::vec2 corner{20.0F, 1900.0F};
    // The control case: the hidden window lets touches through, so the hits below are due to its
    // being shown.
    EXPECT_EQ(TouchAt(centre), fieldWidget);

    Show(TimeSpan::FromHours(1));
    // The steps add up: touches are tried at once, at 0.26 s during the fade-in, and at 1.26 s
    // after the jump. The corner has to hit the backdrop itself, while at the centre any widget of
    // the window will do.
    for (const double step : {0.0, 0.25, 1.0}) {
        RunFor(step);
        EXPECT_TRUE(IsInWindow(TouchAt(centre))) << "at " << loop.Time().time << " s, even while transparent";
        EXPECT_EQ(TouchAt(corner), &Widget("/Blocker"));
    }

    RunFor(2.0);
    ASSERT_FALSE(IsActive());
    EXPECT_EQ(TouchAt(centre), fieldWidget) << "the field is free again";
}

TEST_F(TimeTravelWindowTest, ShownBeforeTheGameIsInjectedItLogsAndStillCloses) {
    // Made before the window is built and shown, so that the line is caught when it is logged.
    tests::LogCapture log;
    Build(false);
    Show(TimeSpan::FromHours(1));
    RunFor(2.5);
    EXPECT_FALSE(IsActive());
    EXPECT_EQ(closings, 1);
    EXPECT_NE(log.Text().find("TimeTravelWindow: shown before the game was injected"), std::string::npos);
    // The fixture's HUD has texts, but it was never handed to the window, so the labels stay
    // empty.
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), FakeHudTexts());
}

}  // namespace
}  // namespace gravetap::windows
