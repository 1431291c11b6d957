// A scene loaded on a worker thread, or a step per frame on the main thread: progress stops at 0.9
// until activation is allowed, the work's result reaches the main thread before the load counts as
// done, and a failure is rethrown on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/BackgroundSceneLoader.h"
#include "engine/scene/SceneLoadOperation.h"

namespace gravetap::engine {
namespace {

/// Two steps: the first is done at once (half the work), the second waits until the test lets it finish.
class GatedWork {
public:
    // The second step captures this, so the object must outlive the load; the tests declare it
    // before the loader, which is then destroyed first. It serves one load only, since a promise
    // can be set, and its future taken, just once.
    WorkSteps Work() {
        return WorkSteps().Then([] {}).Then([this] {
            halfway.set_value();
            // A promise keeps its value, so a test may open the gate before the worker gets here.
            finish.get_future().wait();
            workerThread = std::this_thread::get_id();
            result = 42;
            if (shouldFail) {
                throw std::runtime_error("the map file is broken");
            }
        });
    }

    std::promise<void> halfway;
    std::promise<void> finish;
    std::thread::id workerThread;
    // Neither this nor workerThread is atomic: read them only after WaitForWorker has returned.
    int result = 0;
    bool shouldFail = false;
};

TEST(SceneLoadOperation, ProgressIsTheWorkDoneScaledToNineTenthsAndNeverGoesBack) {
    struct Case {
        float reported;
        float expected;
    };
    // The rows run in order on one operation. 0.5 gives 0.5 * 0.9 = 0.45; -3.0 and 0.2 (which
    // would be 0.18) then leave it there, and 7.0 counts as 1.0, giving 0.9.
    const Case cases[] = {{0.0F, 0.0F},  {0.5F, 0.45F}, {-3.0F, 0.45F},
                          {0.2F, 0.45F}, {1.0F, 0.9F},  {7.0F, 0.9F}};
    SceneLoadOperation operation;
    for (const Case& step : cases) {
        operation.ReportProgress(step.reported);
        EXPECT_FLOAT_EQ(operation.Progress(), step.expected) << "after reporting " << step.reported;
    }
    EXPECT_FALSE(operation.IsDone());
    operation.MarkActivated();
    EXPECT_FLOAT_EQ(operation.Progress(), 1.0F);
    EXPECT_TRUE(operation.IsDone());
}

TEST(BackgroundSceneLoader, HoldsTheLoadedSceneAtNineTenthsUntilActivationIsAllowed) {
    GatedWork gate;
    BackgroundSceneLoader loader;
    SceneLoadOperation& operation = loader.Start("Main", gate.Work());
    // Setting this after Start is early enough, because the load completes only within Update or
    // WaitForWorker on this thread.
    operation.AllowSceneActivation(false);
    // Once the second step has begun, the first is surely counted: one of two steps gives 0.5 *
    // 0.9 = 0.45.
    gate.halfway.get_future().wait();
    loader.Update();
    EXPECT_FLOAT_EQ(operation.Progress(), 0.45F);

    gate.finish.set_value();
    // Returns although activation is still held back; it waits for the work, not for the scene to
    // become active.
    loader.WaitForWorker();
    EXPECT_NE(gate.workerThread, std::this_thread::get_id());
    EXPECT_EQ(gate.result, 42);
    for (int frame = 0; frame < 3; ++frame) {
        loader.Update();
        EXPECT_FLOAT_EQ(operation.Progress(), SceneLoadOperation::LoadedProgress);
        EXPECT_FALSE(operation.IsDone());
    }

    operation.AllowSceneActivation(true);
    loader.Update();
    EXPECT_FLOAT_EQ(operation.Progress(), 1.0F);
    EXPECT_TRUE(operation.IsDone());
}

TEST(BackgroundSceneLoader, DoneOnlyOnceTheMainThreadHasTakenTheFinishedWorkOver) {
    GatedWork gate;
    BackgroundSceneLoader loader;
    SceneLoadOperation& operation = loader.Start("Main", gate.Work());
    gate.finish.set_value();
    // Without an update on the main thread nothing changes there, however long the worker has been done.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(operation.IsDone());
    // Even with both steps run, 0.9 is not shown until the main thread has taken the outcome over.
    EXPECT_LT(operation.Progress(), SceneLoadOperation::LoadedProgress);
    // Takes the outcome over as well as waiting, so no Update is needed before the load counts as
    // done.
    loader.WaitForWorker();
    EXPECT_TRUE(operation.IsDone()) << "activation was never held back";
}

TEST(BackgroundSceneLoader, AFailureOnTheWorkerIsRethrownOnTheMainThreadOnce) {
    GatedWork gate;
    gate.shouldFail = true;
    BackgroundSceneLoader loader;
    SceneLoadOperation& operation = loader.Start("Main", gate.Work());
    gate.finish.set_value();
    // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows for
    // the macro to see.
    EXPECT_THROW(
        {
            try {
                loader.WaitForWorker();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "the map file is broken");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(operation.HasFailed());
    EXPECT_FALSE(operation.IsDone());
    EXPECT_LT(operation.Progress(), SceneLoadOperation::LoadedProgress);
    // The first rethrow used the failure up; later calls must not raise it again.
    EXPECT_NO_THROW(loader.Update());
    EXPECT_NO_THROW(loader.WaitForWorker());
}

TEST(BackgroundSceneLoader, RunsWhatTheWorkPostsForTheMainThreadOnUpdate) {
    BackgroundSceneLoader loader;
    std::atomic<bool> posted{false};
    std::thread::id ranOn;
    loader.Start("Main", WorkSteps().Then([&] {
        // Posted from the worker but run on the main thread inside WaitForWorker, which is why
        // ranOn needs no atomic while posted is one.
        loader.MainThread().Post([&] { ranOn = std::this_thread::get_id(); });
        posted = true;
    }));
    loader.WaitForWorker();
    EXPECT_TRUE(posted);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(BackgroundSceneLoader, RefusesASecondLoad) {
    BackgroundSceneLoader loader;
    loader.Start("Main", WorkSteps().Then([] {}));
    // The worker may or may not have finished the first load by now; the second is refused either
    // way.
    EXPECT_THROW(loader.Start("Other", WorkSteps().Then([] {})), std::logic_error);
    loader.WaitForWorker();
    EXPECT_EQ(loader.SceneName(), "Main");
}

TEST(BackgroundSceneLoader, GoingAwayWaitsForAWorkerStillRunning) {
    std::atomic<bool> finished{false};
    {
        BackgroundSceneLoader loader;
        loader.Start("Main", WorkSteps().Then([&] {
            // The pause makes it likely that the loader is destroyed while the step still runs. A
            // destructor that did not wait would leave finished false.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            finished = true;
        }));
    }
    EXPECT_TRUE(finished);
}

/// Steps that note their number and their thread as they run.
struct RecordedSteps {
    // Each step copies its number but reaches the record through this, so the record must stay in
    // place until the last step has run. The vector is unguarded: read it between updates, or
    // after WaitForWorker when a worker fills it.
    WorkSteps Steps(int count) {
        WorkSteps steps;
        for (int step = 0; step < count; ++step) {
            steps.Then([this, step] {
                ran.push_back(step);
                ranOn = std::this_thread::get_id();
            });
        }
        return steps;
    }

    std::vector<int> ran;
    std::thread::id ranOn;
};

TEST(BackgroundSceneLoader, OnItsThreadRunsEveryStepInOrder) {
    BackgroundSceneLoader loader(WorkMode::OwnThread);
    RecordedSteps recorded;
    const SceneLoadOperation& operation = loader.Start("Main", recorded.Steps(5));
    loader.WaitForWorker();
    EXPECT_EQ(recorded.ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(recorded.ranOn, std::this_thread::get_id());
    EXPECT_TRUE(operation.IsDone());
}

/// Where there are no threads: each update runs one step on the main thread, and the progress
/// follows the steps done.
TEST(BackgroundSceneLoader, OnTheMainThreadRunsOneStepPerUpdate) {
    BackgroundSceneLoader loader(WorkMode::MainThreadSlices);
    RecordedSteps recorded;
    const std::vector<int>& ran = recorded.ran;
    SceneLoadOperation& operation = loader.Start("Main", recorded.Steps(4));
    EXPECT_TRUE(ran.empty()) << "nothing runs before the first update";
    // With four steps each is worth 0.9 / 4 = 0.225, so three updates give 0.225, 0.45 and 0.675.
    const float progress[] = {0.225F, 0.45F, 0.675F};
    for (int update = 0; update < 3; ++update) {
        loader.Update();
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(update + 1));
        EXPECT_FLOAT_EQ(operation.Progress(), progress[update]);
        EXPECT_FALSE(operation.IsDone());
    }
    EXPECT_EQ(recorded.ranOn, std::this_thread::get_id());
    loader.Update();  // the last step, which hands the outcome over for the next update
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    // Four steps therefore take five updates: one for each step, and one more to take over the
    // outcome and activate.
    loader.Update();
    EXPECT_TRUE(operation.IsDone());
}

TEST(BackgroundSceneLoader, OnTheMainThreadAFailingStepEndsTheLoadAndIsRethrownOnce) {
    BackgroundSceneLoader loader(WorkMode::MainThreadSlices);
    std::vector<int> ran;
    WorkSteps steps;
    steps.Then([&] { ran.push_back(0); })
        .Then([] { throw std::runtime_error("the map file is broken"); })
        .Then([&] { ran.push_back(2); });
    const SceneLoadOperation& operation = loader.Start("Main", std::move(steps));
    // No worker exists in this mode, so the call runs the remaining steps itself until one throws.
    EXPECT_THROW(loader.WaitForWorker(), std::runtime_error);
    EXPECT_TRUE(operation.HasFailed());
    EXPECT_EQ(ran, std::vector<int>{0}) << "nothing runs past the failed step";
    EXPECT_NO_THROW(loader.Update());
    // Nothing of the failed load may stay queued for the main thread.
    EXPECT_EQ(loader.MainThread().Drain(), 0U);
}

TEST(BackgroundSceneLoader, OnTheMainThreadGoingAwayDropsTheStepsLeft) {
    int ran = 0;
    {
        BackgroundSceneLoader loader(WorkMode::MainThreadSlices);
        loader.Start("Main", WorkSteps().Then([&] { ++ran; }).Then([&] { ++ran; }));
        // Runs the first of the two steps. The destructor then drops the second, unlike the
        // threaded mode, where the loader waits for its work to finish.
        loader.Update();
    }
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace gravetap::engine
