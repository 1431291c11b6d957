// The scene's phases: the order of lifecycle hooks in the situations that trip engines up, opt-in
// per-step calls and their order, hooks that throw, pause and quit, and allocation-free steps.
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using Calls = std::vector<std::string>;

// One physics step per frame, so that every frame shows each kind of call once.
constexpr double FrameLength = GameTime::FixedDeltaTime;

// The single optIn flag covers all three per-step calls. A case names just what differs from the
// defaults, as in {.optIn = false}.
struct Options {
    bool optIn = true;
    bool enabled = true;
};

// Writes "label.Hook" for every hook, then runs what the test hung on the hook.
class Recorder : public Component {
public:
    // The call list is held by reference and written to until the component is torn down, so it
    // must outlive every scene that holds a Recorder made with it.
    Recorder(Calls& calls, std::string label, Options options = {}) : _calls(calls), _label(std::move(label)) {
        // Opting in from the constructor, before the component has an object, must work too.
        OptIn(options.optIn, options.optIn, options.optIn);
        // Switching off here, before the component is attached, holds back OnEnable but not Awake:
        // "created disabled, enabled later" expects a.Awake alone before its first frame.
        if (!options.enabled) {
            SetEnabled(false);
        }
    }

    // Each flag sets the state outright, so false opts out. Passing true for a call already opted
    // into keeps its place in the order; going through false and back to true moves it to the end.
    void OptIn(bool update, bool fixedUpdate, bool lateUpdate) {
        ReceiveUpdate(update);
        ReceiveFixedUpdate(fixedUpdate);
        ReceiveLateUpdate(lateUpdate);
    }

    // These actions run after their hook has noted itself, so whatever they trigger appears in the
    // record behind the hook that caused it.
    std::function<void()> onEnable;
    std::function<void()> onStart;
    std::function<void()> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override {
        Note("OnEnable");
        Run(onEnable);
    }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override {
        Note("Start");
        Run(onStart);
    }
    void LateStart() override { Note("LateStart"); }
    void Update() override {
        Note("Update");
        Run(onUpdate);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _calls.push_back(_label + "." + hook); }
    // Takes the slot by reference so that it can be emptied before the call. An action that leads
    // back into the same hook finds nothing to run, and objects it captured are not touched again
    // in later frames, when they may have been freed.
    static void Run(std::function<void()>& action) {
        if (action) {
            // Once: the situations under test happen in one frame.
            std::exchange(action, nullptr)();
        }
    }

    Calls& _calls;
    std::string _label;
};

// A scene with its loop and the record of calls.
struct Stage {
    Calls calls;  // first, so that it outlives the scene's teardown, which still records
    Scene scene;
    // Must stay below the scene: members are built in declaration order, and the loop is
    // constructed from it.
    GameLoop loop{scene};

    // The label serves as both the object's name and the prefix in the record. Awake and OnEnable
    // may already have run by the time this returns, so an action meant for the first OnEnable
    // needs a component created disabled.
    Recorder& Add(const std::string& label, Transform* parent = nullptr, Options options = {}) {
        return scene.CreateObject(label, parent).AddComponent<Recorder>(calls, label, options);
    }
    // The marker is written before the frame runs, which separates hooks called directly by a
    // test's own statements from those the loop calls.
    void Frame() {
        calls.emplace_back("frame");
        loop.RunFrame(FrameLength);
    }
    /// Plays a frame unrecorded, so that a case starts from running components.
    void Settle() {
        // This frame uses up Start and LateStart, and the clear also drops the Awake and OnEnable
        // left from creation.
        loop.RunFrame(FrameLength);
        calls.clear();
    }
};

// Inheriting the stage gives each test its own scene, loop and record, reachable without a prefix.
class SceneLifecycle : public testing::Test, protected Stage {};

// A plain TEST, since every case builds its own Stage. GoogleTest does not allow TEST and TEST_F
// in one suite, hence the separate suite name.
TEST(SceneLifecycleOrder, CallsHooksInTheEngineOrder) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> play;
        Calls expected;
    };
    const Case cases[] = {
        {"created on an active object",
         [](Stage& t) {
             // Awake and OnEnable come from Add itself, ahead of the first marker. Start and
             // LateStart wait for the frame, run before its FixedUpdate, and do not come back in
             // the second.
             t.Add("a");
             t.Frame();
             t.Frame();
         },
         {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.LateStart", "a.FixedUpdate", "a.Update", "a.LateUpdate",
          "frame", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"created disabled, enabled later",
         [](Stage& t) {
             Recorder& a = t.Add("a", nullptr, {.optIn = true, .enabled = false});
             t.Frame();
             t.calls.emplace_back("enable");
             a.SetEnabled(true);
             t.Frame();
         },
         {"a.Awake", "frame", "enable", "a.OnEnable", "frame", "a.Start", "a.LateStart", "a.FixedUpdate", "a.Update",
          "a.LateUpdate"}},
        {"created under an inactive parent, then activated",
         [](Stage& t) {
             // The child is active in itself, yet an inactive parent holds back even its Awake.
             // Activating the parent delivers Awake and OnEnable at once, and Start follows in the
             // next frame.
             SceneObject& parent = t.scene.CreateObject("parent");
             parent.SetActive(false);
             t.Add("c", &parent.GetTransform());
             t.Frame();
             t.calls.emplace_back("activate");
             parent.SetActive(true);
             t.Frame();
         },
         {"frame", "activate", "c.Awake", "c.OnEnable", "frame", "c.Start", "c.LateStart", "c.FixedUpdate", "c.Update",
          "c.LateUpdate"}},
        {"disabled and enabled through the component and its object",
         [](Stage& t) {
             // OnEnable and OnDisable follow the combined state of component and object. The
             // repeated calls, deactivating the object of a disabled component, and enabling it
             // while the object is inactive all record nothing. Start has already run and is not
             // repeated.
             Recorder& a = t.Add("a");
             t.Settle();
             t.calls.emplace_back("disable");
             a.SetEnabled(false);
             a.SetEnabled(false);
             t.Frame();
             t.calls.emplace_back("deactivate object");
             a.Owner().SetActive(false);
             t.calls.emplace_back("enable while inactive");
             a.SetEnabled(true);
             t.calls.emplace_back("activate object");
             a.Owner().SetActive(true);
             a.Owner().SetActive(true);
             t.Frame();
         },
         {"disable", "a.OnDisable", "frame", "deactivate object", "enable while inactive", "activate object", "a.OnEnable",
          "frame", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"destroyed during another's Update",
         [](Stage& t) {
             Recorder& a = t.Add("a");
             Recorder& b = t.Add("b");
             t.Settle();
             // b stands behind a in the update order, so its Update was still due this frame.
             // Destroy runs b's OnDisable and OnDestroy on the spot, and the rest of the phase
             // skips it.
             a.onUpdate = [&t, &b] { t.scene.Destroy(b.Owner()); };
             t.Frame();
             t.Frame();
         },
         {"frame", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate",
          "frame", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"added during Update",
         [](Stage& t) {
             Recorder& a = t.Add("a");
             t.Settle();
             // c wakes inside a's Update but gets neither Update nor LateUpdate in that frame. Its
             // Start comes first in the next one, before any FixedUpdate.
             a.onUpdate = [&t] { t.Add("c"); };
             t.Frame();
             t.Frame();
         },
         {"frame", "a.FixedUpdate", "a.Update", "c.Awake", "c.OnEnable", "a.LateUpdate",
          "frame", "c.Start", "c.LateStart", "a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update", "a.LateUpdate",
          "c.LateUpdate"}},
        {"deactivated by an earlier component's Start",
         [](Stage& t) {
             // b was enabled and waiting for its Start. Deactivating it cancels both Start and
             // LateStart, leaving just OnDisable in the record.
             Recorder& a = t.Add("a", nullptr, {.optIn = false});
             Recorder& b = t.Add("b");
             a.onStart = [&b] { b.Owner().SetActive(false); };
             t.Frame();
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "frame", "a.Start", "b.OnDisable", "a.LateStart"}},
        {"switched off by its own OnEnable",
         [](Stage& t) {
             // Created disabled so that the action can be hung on before OnEnable first runs. The
             // nested SetEnabled(false) takes effect right away, and the frame then brings no
             // Start.
             Recorder& a = t.Add("a", nullptr, {.optIn = true, .enabled = false});
             a.onEnable = [&a] { a.SetEnabled(false); };
             a.SetEnabled(true);
             t.Frame();
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "frame"}},
        {"parent destroyed with its child",
         [](Stage& t) {
             // The whole tree is disabled before any of it is destroyed, parent ahead of child in
             // both passes. The second Destroy adds nothing.
             Recorder& parent = t.Add("p");
             t.Add("c", &parent.GetTransform());
             t.Settle();
             t.calls.emplace_back("destroy");
             t.scene.Destroy(parent.Owner());
             t.scene.Destroy(parent.Owner());
             t.Frame();
         },
         {"destroy", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        c.play(stage);
        // Compared while the stage is still alive, because its teardown would add OnDisable and
        // OnDestroy entries.
        EXPECT_EQ(c.expected, stage.calls);
    }
}

TEST_F(SceneLifecycle, DestroyedObjectsAreFreedAtTheEndOfTheFrame) {
    Recorder& parent = Add("p");
    Add("c", &parent.GetTransform());
    // Read beforehand, as the lookup below needs the id after the object has been destroyed.
    const int parentId = parent.Owner().GetInstanceID();
    Settle();
    scene.Destroy(parent.Owner());
    // Gone for lookups at once, still in memory for the rest of the frame.
    EXPECT_EQ(nullptr, scene.FindByInstanceId(parentId));
    EXPECT_EQ(nullptr, scene.FindByName("c"));
    EXPECT_FALSE(parent.IsActiveAndEnabled());
    EXPECT_EQ(0U, scene.ObjectCount());
    // This frame frees the objects, so the parent reference must not be used after it.
    loop.RunFrame(FrameLength);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneLifecycle, StepsOnlyOptedInComponentsInTheOrderTheyOptedIn) {
    // All start opted out, so the order of opting in (c, a, b) can differ from the order of
    // creation.
    Recorder& a = Add("a", nullptr, {.optIn = false});
    Recorder& b = Add("b", nullptr, {.optIn = false});
    Recorder& c = Add("c", nullptr, {.optIn = false});
    Add("idle", nullptr, {.optIn = false});
    c.OptIn(true, false, true);
    a.OptIn(true, false, true);
    b.OptIn(false, true, false);
    calls.clear();
    Frame();
    // Start and LateStart follow creation order and reach idle as well. The per-step calls follow
    // opt-in order, which puts c ahead of a.
    EXPECT_EQ((Calls{"frame", "a.Start", "b.Start", "c.Start", "idle.Start", "a.LateStart", "b.LateStart", "c.LateStart",
                     "idle.LateStart", "b.FixedUpdate", "c.Update", "a.Update", "c.LateUpdate", "a.LateUpdate"}),
              calls);

    // Opting out and in again moves to the end; one opted in during the phase waits for the next.
    c.OptIn(false, false, true);
    // Only Update went off and on, so c drops behind a there. Its LateUpdate flag stayed true
    // throughout, and c keeps its first place in that phase.
    c.OptIn(true, false, true);
    a.onUpdate = [&b] { b.OptIn(true, true, false); };
    calls.clear();
    Frame();
    Frame();
    EXPECT_EQ((Calls{"frame", "b.FixedUpdate", "a.Update", "c.Update", "c.LateUpdate", "a.LateUpdate",
                     "frame", "b.FixedUpdate", "a.Update", "c.Update", "b.Update", "c.LateUpdate", "a.LateUpdate"}),
              calls);

    // Opting out during the phase: not called later in it.
    a.onUpdate = [&c] { c.OptIn(false, false, false); };
    calls.clear();
    Frame();
    // c came after a in Update and is skipped at once; its LateUpdate is gone too. b now has its
    // Update, opted into two frames earlier.
    EXPECT_EQ((Calls{"frame", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate"}), calls);
}

// Fails in each hook it overrides. Only Update leaves an entry in the record; the other two show
// up in the log alone.
class Thrower : public Component {
public:
    explicit Thrower(Calls& calls) : _calls(calls) { ReceiveUpdate(true); }
    void Awake() override { throw std::runtime_error("no awakening"); }
    void Start() override { throw std::runtime_error("no start"); }
    void Update() override {
        _calls.emplace_back("thrower.Update");
        throw std::runtime_error("broken update");
    }

private:
    Calls& _calls;
};

TEST_F(SceneLifecycle, AThrowingHookIsLoggedAndTheOthersStillRun) {
    // Has to exist before the components are added, since Awake already throws inside
    // AddComponent.
    const tests::LogCapture log(spdlog::level::err);
    Add("before");
    scene.CreateObject("bad").AddComponent<Thrower>(calls);
    Add("after");
    calls.clear();
    Frame();
    Frame();
    // A throw does not switch the component off: thrower.Update appears in both frames, even
    // though Awake and Start failed before it.
    EXPECT_EQ((Calls{"frame", "before.Start", "after.Start", "before.LateStart", "after.LateStart", "before.FixedUpdate",
                     "after.FixedUpdate", "before.Update", "thrower.Update", "after.Update", "before.LateUpdate",
                     "after.LateUpdate", "frame", "before.FixedUpdate", "after.FixedUpdate", "before.Update",
                     "thrower.Update", "after.Update", "before.LateUpdate", "after.LateUpdate"}),
              calls);
    const std::string text = log.Text();
    EXPECT_NE(std::string::npos, text.find("Awake of 'bad': no awakening"));
    EXPECT_NE(std::string::npos, text.find("Start of 'bad': no start"));
    EXPECT_NE(std::string::npos, text.find("Update of 'bad': broken update"));
    // One line for Awake, one for Start and one for Update in each of the two frames: 1 + 1 + 2 =
    // 4. A failed Start is therefore not tried again.
    EXPECT_EQ(4, log.LineCount());
}

// No frame is played, so these hooks reach a component that has not had its Start. Being disabled
// or sitting on an inactive object is enough to be left out.
TEST_F(SceneLifecycle, PauseAndQuitReachEveryRunningComponent) {
    Add("running", nullptr, {.optIn = false});
    Add("disabled", nullptr, {.optIn = false, .enabled = false});
    Add("inactive", nullptr, {.optIn = false}).Owner().SetActive(false);
    calls.clear();
    loop.Pause(true);
    loop.Pause(false);
    loop.Quit();
    EXPECT_EQ((Calls{"running.Pause", "running.Resume", "running.Quit"}), calls);
}

TEST_F(SceneLifecycle, TearingTheSceneDownDisablesAndDestroysWhatIsLeft) {
    {
        Scene doomed;
        Recorder& root = doomed.CreateObject("root").AddComponent<Recorder>(calls, "root", Options{.optIn = false});
        doomed.CreateObject("child", &root.GetTransform()).AddComponent<Recorder>(calls, "child", Options{.optIn = false});
        // Drops the creation hooks, leaving what the scene's destructor causes at the closing
        // brace.
        calls.clear();
    }
    EXPECT_EQ((Calls{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}), calls);
}

// Notes its own destruction: a window's component listens to its buttons' signals and must go
// before them, whatever order the standard library frees a vector in.
class FreedNote : public Component {
public:
    FreedNote(Calls& calls, std::string label) : _calls(calls), _label(std::move(label)) {}
    // Noted in the destructor rather than in OnDestroy, because the order under test is that of
    // releasing memory.
    ~FreedNote() override { _calls.push_back(_label + ".freed"); }

private:
    Calls& _calls;
    std::string _label;
};

TEST_F(SceneLifecycle, ObjectsAreFreedInTheOrderTheyWereMade) {
    // Takes the scene as a parameter so the same tree can be built in the fixture's scene and in
    // one about to be torn down.
    const auto addTree = [this](Scene& into, const std::string& name) {
        SceneObject& window = into.CreateObject(name);
        window.AddComponent<FreedNote>(calls, name);
        into.CreateObject(name + "Button", &window.GetTransform()).AddComponent<FreedNote>(calls, name + "Button");
        into.CreateObject(name + "Label", &window.GetTransform()).AddComponent<FreedNote>(calls, name + "Label");
        return &window;
    };
    SceneObject* window = addTree(scene, "w");
    scene.Destroy(*window);
    // Frees what Destroy set aside without playing a frame.
    scene.FlushDestroyed();
    EXPECT_EQ((Calls{"w.freed", "wButton.freed", "wLabel.freed"}), calls);
    calls.clear();
    {
        Scene doomed;
        addTree(doomed, "a");
        addTree(doomed, "b");
    }
    // The first tree goes completely before the second begins, each window ahead of its own
    // children.
    EXPECT_EQ((Calls{"a.freed", "aButton.freed", "aLabel.freed", "b.freed", "bButton.freed", "bLabel.freed"}),
              calls);
}

// What every frame of play does to the scene, without text or heap in its hooks.
class Ticker : public Component {
public:
    // Its hooks just count in an int, so an allocation seen during the frames comes from the scene
    // or the loop.
    Ticker() {
        ReceiveUpdate(true);
        ReceiveFixedUpdate(true);
        ReceiveLateUpdate(true);
    }
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    void OnEnable() override { ++ticks; }
    void OnDisable() override { ++ticks; }
    int ticks = 0;
};

TEST_F(SceneLifecycle, SteadyFramesAllocateNothing) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 200; ++i) {
        SceneObject& object = scene.CreateObject("ticker");
        object.AddComponent<Ticker>();
        objects.push_back(&object);
    }
    // Pools switch objects off and on all the time; that belongs to steady play as well.
    const auto playFrames = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            // Frame n switches off object n, and the object is back on before the next frame. Both
            // runs of playFrames touch the same 30 of the 200 objects, so the second repeats what
            // the first has warmed up.
            SceneObject& pooled = *objects[static_cast<std::size_t>(frame) % objects.size()];
            pooled.SetActive(false);
            loop.RunFrame(1.0 / 60.0);
            pooled.SetActive(true);
        }
    };
    // The warm-up takes in every first Start and any growth of containers; counting begins after
    // it.
    playFrames();
    const tests::AllocationCounter allocations;
    playFrames();
    if (tests::AllocationCounter::CountsOperatorNew()) {
        EXPECT_EQ(0U, allocations.Count());
    }
    // Guards against a test that passes because nothing ran. The first object misses one frame in
    // each run, and Update and LateUpdate over the other 2 * 29 frames already give 116 ticks.
    EXPECT_GT(objects.front()->GetComponent<Ticker>()->ticks, 60);
}

}  // namespace
}  // namespace gravetap::engine
