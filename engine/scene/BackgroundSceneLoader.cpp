// The worker's last act is to post its outcome; the main thread joins it there, so whatever the work
// wrote is visible to the main thread before the scene counts as loaded.
#include "engine/scene/BackgroundSceneLoader.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::engine {

BackgroundSceneLoader::~BackgroundSceneLoader() {
    _worker.Join();
}

SceneLoadOperation& BackgroundSceneLoader::Start(std::string sceneName, WorkSteps steps) {
    if (_operation) {
        throw std::logic_error("BackgroundSceneLoader: \"" + _sceneName + "\" is loaded already");
    }
    _sceneName = std::move(sceneName);
    SceneLoadOperation& operation = _operation.emplace();
    Log::Info("BackgroundSceneLoader: loading \"{}\"", _sceneName);
    try {
        _worker.Start(
            [this, &operation, steps = std::move(steps)]() mutable {
                std::exception_ptr failure;
                try {
                    if (steps.RunNext() && !steps.IsFinished()) {
                        operation.ReportProgress(steps.ShareDone());
                        return true;
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                _mainThread.Post([this, failure] { OnWorkerFinished(failure); });
                return false;
            },
            _mainThread);
    } catch (...) {
        // No thread, no load: nothing may wait for one.
        _operation.reset();
        throw;
    }
    return operation;
}

void BackgroundSceneLoader::OnWorkerFinished(std::exception_ptr failure) {
    _worker.Join();
    _hasWorkerFinished = true;
    if (failure) {
        _operation->MarkFailed();
        _failure = std::move(failure);
        return;
    }
    _isLoaded = true;
    _operation->MarkLoaded();
    Log::Info("BackgroundSceneLoader: \"{}\" has loaded", _sceneName);
}

void BackgroundSceneLoader::Update() {
    _mainThread.Drain();
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
    if (_isLoaded && !_operation->IsDone() && _operation->IsSceneActivationAllowed()) {
        _operation->MarkActivated();
        Log::Info("BackgroundSceneLoader: \"{}\" activates", _sceneName);
    }
}

void BackgroundSceneLoader::WaitForWorker() {
    // The worker's outcome is the last thing it posts; running it joins the worker.
    while (_operation && !_hasWorkerFinished) {
        if (_mainThread.Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    Update();
}

}  // namespace gravetap::engine
