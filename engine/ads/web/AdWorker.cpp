// The browser has no threads for the game: the ad network's jobs run on the caller's thread, which
// keeps what the threaded worker promises, since it runs a job to its end before Run returns.
#include "engine/ads/AdWorker.h"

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
    RunLogged(job);
    return true;
}

}  // namespace gravetap::engine
