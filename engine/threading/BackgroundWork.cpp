#include "engine/threading/BackgroundWork.h"

#include <utility>

namespace gravetap::engine {

BackgroundWork::~BackgroundWork() {
    Join();
}

void BackgroundWork::Start(std::function<void()> work, MainThreadDispatcher& /*mainThread*/) {
    _thread = std::thread(std::move(work));
}

void BackgroundWork::Join() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

}  // namespace gravetap::engine
