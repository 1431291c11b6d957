// The browser build runs without threads: the work waits in the dispatcher and runs on the main
// thread at its next drain, in one piece, after the frame that started it has been drawn.
#include "engine/threading/BackgroundWork.h"

#include <utility>

#include "engine/threading/MainThreadDispatcher.h"

namespace gravetap::engine {

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Start(std::function<void()> work, MainThreadDispatcher& mainThread) {
    mainThread.Post(std::move(work));
}

void BackgroundWork::Join() {}

}  // namespace gravetap::engine
