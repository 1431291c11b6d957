// The browser has no threads for the game: the ad network's jobs run on the caller's thread, which
// keeps what the threaded worker promises, since it runs a job to its end before Run returns.
#include "engine/ads/AdWorker.h"

#include <exception>

#include "engine/logging/Log.h"

namespace gravetap::engine {

AdWorker::~AdWorker() {
    Stop();
}

void AdWorker::Start() {
    _isRunning = true;
}

void AdWorker::Stop() {
    _isRunning = false;
}

bool AdWorker::Run(Job job) {
    if (!_isRunning) {
        return false;
    }
    try {
        job();
    } catch (const std::exception& error) {
        Log::Exception("an ad network event handler failed", error);
    } catch (...) {
        Log::Error("an ad network event handler failed with an unknown exception");
    }
    return true;
}

}  // namespace gravetap::engine
