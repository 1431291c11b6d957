/*
 * Repeats a slice until it returns false, looping on a std::thread or re-posting through the
 * dispatcher, where only a weak pointer is queued.
 */
#include "engine/threading/BackgroundWork.h"

#include <utility>

#include "engine/threading/MainThreadDispatcher.h"

namespace gravetap::engine {

BackgroundWork::~BackgroundWork() {
    Join();
}

void BackgroundWork::Start(Slice work, MainThreadDispatcher& mainThread) {
    if (_mode == WorkMode::OwnThread) {
        // Assigning over a still joinable std::thread terminates the program, hence Join before a
        // second Start.
        _thread = std::thread([work = std::move(work)] {
            while (work()) {
            }
        });
        return;
    }
    _dispatched = std::make_shared<Slice>(std::move(work));
    mainThread.Post([weak = std::weak_ptr(_dispatched), &mainThread] { RunSliceAndPostNext(weak, mainThread); });
}

// Posted from inside a drain, the next slice waits for the next drain: one slice a drain.
void BackgroundWork::RunSliceAndPostNext(const std::weak_ptr<Slice>& work, MainThreadDispatcher& mainThread) {
    // The locked pointer keeps the slice alive through its call, even if that call destroys the
    // BackgroundWork.
    const std::shared_ptr<Slice> slice = work.lock();
    if (slice != nullptr && (*slice)()) {
        mainThread.Post([work, &mainThread] { RunSliceAndPostNext(work, mainThread); });
    }
}

void BackgroundWork::Join() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

}  // namespace gravetap::engine
