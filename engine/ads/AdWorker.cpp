// One job slot under a mutex: the caller fills it and waits for the worker to empty it, so at most
// one of the two threads is ever busy.
#include "engine/ads/AdWorker.h"

#include <cassert>
#include <utility>

namespace gravetap::engine {

AdWorker::~AdWorker() {
    Stop();
}

void AdWorker::Start() {
    if (IsRunning()) {
        return;
    }
    _isStopping = false;
    _thread = std::thread([this] { Loop(); });
    _isRunning = true;
}

void AdWorker::Stop() {
    if (!IsRunning()) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
    _isRunning = false;
}

bool AdWorker::Run(Job job) {
    if (!IsRunning()) {
        return false;
    }
    assert(std::this_thread::get_id() != _thread.get_id() && "AdWorker::Run called from one of its jobs");
    std::unique_lock lock(_mutex);
    _job = job;
    _hasJob = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_hasJob; });
    return true;
}

void AdWorker::Loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _hasJob || _isStopping; });
        if (_hasJob) {
            RunLogged(_job);
            _hasJob = false;
            _changed.notify_all();
        } else {
            return;
        }
    }
}

}  // namespace gravetap::engine
