// Sends HTTP requests one after another on a thread of its own and hands each reply to the main
// thread through its dispatcher, so that game state is touched only there. A reply that arrives
// after the worker is gone is dropped unseen.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/http/HttpClient.h"

namespace gravetap::engine {

class MainThreadDispatcher;

class HttpWorker {
public:
    using ReplyHandler = std::function<void(const HttpReply&)>;

    /// Requests waiting beyond this many are refused at once: a peer that is down must not make the
    /// queue grow without end.
    static constexpr std::size_t MaxQueued = 256;

    HttpWorker(HttpClientSettings settings, MainThreadDispatcher& mainThread);
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    /// Cancels the request on the wire, drops the waiting ones and joins the thread; no handler
    /// runs afterwards, not even for replies already handed to the dispatcher. Main thread.
    ~HttpWorker();

    /// Queues the request; `onReply` later runs on the main thread with the reply or the error.
    /// Main thread.
    void Send(HttpRequest request, ReplyHandler onReply);

    /// Requests sent whose handler has not run yet.
    [[nodiscard]] std::size_t PendingCount() const noexcept { return _pending; }
    [[nodiscard]] const HttpClientSettings& Settings() const noexcept { return _client.Settings(); }

private:
    struct Job {
        HttpRequest request;
        ReplyHandler onReply;
    };

    void Run();
    void Deliver(HttpReply reply, ReplyHandler onReply);

    HttpClient _client;
    MainThreadDispatcher& _mainThread;
    /// Owned by the main thread; the posted handlers hold it weakly and skip once it is gone.
    std::shared_ptr<HttpWorker*> _alive;
    std::size_t _pending = 0;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace gravetap::engine
