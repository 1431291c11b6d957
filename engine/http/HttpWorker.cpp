// One worker thread per peer keeps the requests to it in order.
#include "engine/http/HttpWorker.h"

#include <utility>

namespace gravetap::engine {

HttpWorker::HttpWorker(HttpClientSettings settings, MainThreadDispatcher& mainThread)
    : _client(std::move(settings)), _mainThread(mainThread), _alive(std::make_shared<HttpWorker*>(this)) {
    _thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_one();
    _client.Cancel();
    _thread.join();
    _alive.reset();
}

void HttpWorker::Send(HttpRequest request, ReplyHandler onReply) {
    ++_pending;
    {
        const std::lock_guard lock(_mutex);
        if (_queue.size() < MaxQueued) {
            _queue.push_back(Job{std::move(request), std::move(onReply)});
            _wake.notify_one();
            return;
        }
    }
    Deliver(HttpReply{.status = 0, .body = {}, .error = "too many requests waiting"}, std::move(onReply));
}

void HttpWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        Deliver(_client.Send(job.request), std::move(job.onReply));
    }
}

}  // namespace gravetap::engine
