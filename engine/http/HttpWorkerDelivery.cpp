// How a reply reaches its handler, wherever it was fetched: through the dispatcher, skipped once the
// worker is gone.
#include <memory>
#include <utility>

#include "engine/http/HttpWorker.h"
#include "engine/threading/MainThreadDispatcher.h"

namespace gravetap::engine {

void HttpWorker::Deliver(HttpReply reply, ReplyHandler onReply) {
    _mainThread.Post(
        [alive = std::weak_ptr<HttpWorker*>(_alive), reply = std::move(reply), onReply = std::move(onReply)] {
            const std::shared_ptr<HttpWorker*> worker = alive.lock();
            if (!worker) {
                return;
            }
            --(*worker)->_pending;
            onReply(reply);
        });
}

}  // namespace gravetap::engine
