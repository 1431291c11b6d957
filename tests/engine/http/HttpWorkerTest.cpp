// The worker's replies reach the main thread in order and only there; a worker that goes away
// with requests outstanding runs none of their handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/HttpWorker.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "tests/engine/http/LoopbackPeer.h"

namespace gravetap::engine {
namespace {

using namespace std::chrono_literals;

TEST(HttpWorker, HandsRepliesToTheMainThreadInOrder) {
    tests::LoopbackPeer peer;
    peer.Get(R"(/n/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.matches[1].str(), "text/plain");
    });
    MainThreadDispatcher mainThread;
    HttpWorker worker({.baseAddress = peer.Address(), .timeoutSeconds = 2.0}, mainThread);
    const auto mainId = std::this_thread::get_id();
    std::vector<std::string> bodies;
    bool offMainThread = false;
    for (int i = 0; i < 5; ++i) {
        worker.Send(HttpRequest::Get("/n/" + std::to_string(i)), [&](const HttpReply& reply) {
            offMainThread = offMainThread || std::this_thread::get_id() != mainId;
            bodies.push_back(reply.body);
        });
    }
    EXPECT_EQ(worker.PendingCount(), 5U);
    ASSERT_TRUE(tests::DrainUntil(mainThread, [&] { return bodies.size() == 5; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(worker.PendingCount(), 0U);
}

TEST(HttpWorker, GoneWorkerRunsNoHandlerAndStopsQuickly) {
    tests::LoopbackPeer peer;
    std::atomic<int> arrived{0};
    peer.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        ++arrived;
        std::this_thread::sleep_for(400ms);
        response.set_content("late", "text/plain");
    });
    MainThreadDispatcher mainThread;
    int handled = 0;
    std::optional<HttpWorker> worker;
    worker.emplace(HttpClientSettings{.baseAddress = peer.Address(), .timeoutSeconds = 5.0}, mainThread);
    for (int i = 0; i < 3; ++i) {
        worker->Send(HttpRequest::Get("/slow"), [&](const HttpReply&) { ++handled; });
    }
    while (arrived == 0) {
        std::this_thread::sleep_for(1ms);
    }
    const auto start = std::chrono::steady_clock::now();
    // The destructor cancels the request on the wire instead of waiting out its timeout.
    worker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    mainThread.Drain();
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(arrived.load(), 1);
}

TEST(HttpWorker, RefusesRequestsBeyondTheQueueLimit) {
    // The peer holds the first request, so the rest wait in the queue until it is full.
    tests::LoopbackPeer peer;
    std::atomic<bool> release{false};
    peer.Get("/hold", [&](const httplib::Request&, httplib::Response& response) {
        while (!release) {
            std::this_thread::sleep_for(1ms);
        }
        response.set_content("ok", "text/plain");
    });
    MainThreadDispatcher mainThread;
    HttpWorker worker({.baseAddress = peer.Address(), .timeoutSeconds = 5.0}, mainThread);
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < HttpWorker::MaxQueued + 2; ++i) {
        worker.Send(HttpRequest::Get("/hold"),
                    [&](const HttpReply& reply) { errors.push_back(reply.error); });
    }
    // The first is on the wire, MaxQueued wait; the last one is refused at once.
    ASSERT_TRUE(tests::DrainUntil(mainThread, [&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front(), "too many requests waiting");
    release = true;
}

}  // namespace
}  // namespace gravetap::engine
