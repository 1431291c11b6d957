// How a job runs, on the worker's thread or (in the browser) on the caller's.
#include <exception>

#include "engine/ads/AdWorker.h"
#include "engine/logging/Log.h"

namespace gravetap::engine {

void AdWorker::RunLogged(Job& job) noexcept {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Exception("an ad network event handler failed", error);
    } catch (...) {
        Log::Error("an ad network event handler failed with an unknown exception");
    }
}

}  // namespace gravetap::engine
