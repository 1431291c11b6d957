// MainThreadDispatcher: callbacks from other threads run on the draining thread, in posting order,
// with nothing posted during a drain run early and no failing callback stopping the others.
#include "engine/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/logging/Log.h"

namespace gravetap::engine {
namespace {

// Posts callbacks, calls Drain and compares what ran with what was expected. Drain runs the
// callbacks on the thread that calls it and returns how many it took, which lets a test tell a
// finished queue from an empty one. Most callbacks just append to a local list, so the order of
// that list is the order in which they ran.
TEST(MainThreadDispatcher, RunsWhatWasPostedInOrderOnce) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) {
        dispatcher.Post([&ran, i] { ran.push_back(i); });
    }

    EXPECT_EQ(dispatcher.Drain(), 3U);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher.Drain(), 0U);
    EXPECT_EQ(ran.size(), 3U);
}

TEST(MainThreadDispatcher, CallbacksPostedFromAnotherThreadRunOnTheDrainingThreadInOrder) {
    MainThreadDispatcher dispatcher;
    constexpr int count = 2'000;
    // Neither list has a lock: the poster only hands on references, and the callbacks that write
    // to them run inside Drain on this thread.
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&dispatcher, &ran, &threads] {
        for (int i = 0; i < count; ++i) {
            dispatcher.Post([&ran, &threads, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Drain while the other thread is still posting, as the game loop would.
    std::size_t drained = 0;
    // One Drain may find anything from none to all of the callbacks, so the counts are summed
    // until all 2000 have run.
    while (drained < count) {
        drained += dispatcher.Drain();
    }
    poster.join();

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
    // Each callback noted the thread it ran on, and every one must be this thread and not the
    // poster.
    EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), count);
}

TEST(MainThreadDispatcher, CallbacksPostedDuringADrainWaitForTheNextOne) {
    MainThreadDispatcher dispatcher;
    std::vector<std::string> ran;
    // The thread is joined inside the callback, while the drain is still running. If Drain held
    // its lock during callbacks, this would deadlock.
    dispatcher.Post([&] {
        ran.push_back("first");
        dispatcher.Post([&] { ran.push_back("posted by first"); });
        // Another thread posting meanwhile must not block on a lock held by the drain.
        std::thread([&] { dispatcher.Post([&] { ran.push_back("posted by a thread"); }); }).join();
    });
    dispatcher.Post([&] { ran.push_back("second"); });

    // Only the two callbacks that were waiting at the start are run, so a callback that posts
    // itself again can't keep one Drain going forever.
    EXPECT_EQ(dispatcher.Drain(), 2U);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(dispatcher.Drain(), 2U);
    // This order is certain, because "first" posts its own callback before it starts the thread.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first", "posted by a thread"}));
}

TEST(MainThreadDispatcher, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    std::ostringstream log;
    const auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    sink->set_pattern("%l %v");
    Log::AddSink(sink);

    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Post([&] { ran.push_back(1); });
    dispatcher.Post([] { throw std::runtime_error("ad callback broke"); });
    // An int is not a std::exception and has no message to log, so it tests the separate path for
    // unknown exceptions.
    dispatcher.Post([] { throw 42; });
    dispatcher.Post([&] { ran.push_back(4); });
    const std::size_t count = dispatcher.Drain();
    // Taken off before the checks, since the sink refers to the local stream and must not stay in
    // the logger once this test returns.
    Log::RemoveSink(sink);

    // Callbacks that threw are counted too: 4 were taken, although only 1 and 4 reached the list.
    EXPECT_EQ(count, 4U);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    const std::string text = log.str();
    EXPECT_NE(text.find("error a callback dispatched to the main thread failed: ad callback broke"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("error a callback dispatched to the main thread failed with an unknown exception"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace gravetap::engine
