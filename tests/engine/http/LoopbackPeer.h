// A real HTTP server of our own on 127.0.0.1 with an ephemeral port, for tests of clients: routes
// are set per test, and every request it received is kept for the test to read.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/threading/MainThreadDispatcher.h"

namespace gravetap::tests {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string authorization;
    httplib::Params params;

    /// The form or query field, "<missing>" when the request had none.
    [[nodiscard]] std::string Param(const std::string& name) const {
        const auto found = params.find(name);
        return found == params.end() ? "<missing>" : found->second;
    }
};

class LoopbackPeer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackPeer() {
        // Kept before the reply goes out, so that a client holding the reply finds its request here.
        _server.set_post_routing_handler([this](const httplib::Request& request,
                                                httplib::Response& /*response*/) {
            const std::lock_guard lock(_mutex);
            _received.push_back(ReceivedRequest{request.method, request.path, request.body,
                                                request.get_header_value("Authorization"), request.params});
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer() {
        _server.stop();
        _thread.join();
    }

    /// Routes are matched as regular expressions on the path; add them before the first request.
    void Get(const std::string& pattern, Handler handler) { _server.Get(pattern, std::move(handler)); }
    void Post(const std::string& pattern, Handler handler) { _server.Post(pattern, std::move(handler)); }
    void Delete(const std::string& pattern, Handler handler) { _server.Delete(pattern, std::move(handler)); }

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    [[nodiscard]] int Port() const noexcept { return _port; }
    [[nodiscard]] std::vector<ReceivedRequest> Received() const {
        const std::lock_guard lock(_mutex);
        return _received;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<ReceivedRequest> _received;
};

/// Runs the main thread's callbacks until `done` holds or the wait runs out; answers `done()`.
inline bool DrainUntil(engine::MainThreadDispatcher& mainThread, const std::function<bool()>& done,
                       std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (!done() && std::chrono::steady_clock::now() < end) {
        mainThread.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mainThread.Drain();
    return done();
}

}  // namespace gravetap::tests
