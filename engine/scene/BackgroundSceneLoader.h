// Loads a scene behind the running one: the loading work may take its time with files and composition
// while the main thread keeps drawing. Its steps run back to back on a worker thread, or one a frame
// on the main thread where there are no threads. Everything the work produces reaches the main thread
// through the loader's dispatcher, and so does a failure, rethrown by Update.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/scene/SceneLoadOperation.h"
#include "engine/threading/BackgroundWork.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "engine/threading/WorkMode.h"
#include "engine/threading/WorkSteps.h"

namespace gravetap::engine {

class BackgroundSceneLoader {
public:
    explicit BackgroundSceneLoader(WorkMode mode = PlatformWorkMode()) noexcept : _worker(mode) {}
    BackgroundSceneLoader(const BackgroundSceneLoader&) = delete;
    BackgroundSceneLoader& operator=(const BackgroundSceneLoader&) = delete;
    /// Waits for a load still running: its work cannot be stopped half way.
    ~BackgroundSceneLoader();

    /// Starts the loading steps, which throw when they cannot load; the progress rises with each step
    /// done. One load at a time: a second one is refused with a std::logic_error.
    SceneLoadOperation& Start(std::string sceneName, WorkSteps steps);

    /// Main thread, once a frame: runs what the worker handed over (a step of the load itself where
    /// there is no worker thread), marks the loaded scene activated
    /// once its activation is allowed, and rethrows the worker's failure (once).
    void Update();
    /// Blocks until the worker has finished, then updates. For runs that must not depend on how fast
    /// the machine loads.
    void WaitForWorker();

    /// Where the loading work posts what must run on the main thread; Update runs it.
    [[nodiscard]] MainThreadDispatcher& MainThread() noexcept { return _mainThread; }
    /// Null before the first Start.
    [[nodiscard]] const SceneLoadOperation* Operation() const noexcept {
        return _operation ? &*_operation : nullptr;
    }
    [[nodiscard]] const std::string& SceneName() const noexcept { return _sceneName; }

private:
    void OnWorkerFinished(std::exception_ptr failure);

    std::string _sceneName;
    std::optional<SceneLoadOperation> _operation;
    MainThreadDispatcher _mainThread;
    std::exception_ptr _failure;
    bool _hasWorkerFinished = false;
    bool _isLoaded = false;
    BackgroundWork _worker;
};

}  // namespace gravetap::engine
