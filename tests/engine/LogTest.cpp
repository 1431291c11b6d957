// Log: the one "gravetap" logger, sinks added and removed at run time with their own patterns,
// levels, and exceptions logged with their context.
#include "engine/logging/Log.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace gravetap::engine {
namespace {

// Hangs two sinks on the shared Log for the length of each test: one writes bare message texts to
// a string stream, the other keeps the latest 16 messages with their levels. Tests log through
// Log's static calls and then read whichever sink shows what they need. As Log outlives the tests,
// what SetUp adds must be taken off again.
class LogCapture : public testing::Test {
protected:
    std::ostringstream text;
    // The sink writes into text by reference, so text must be declared before it and outlive its
    // use.
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> textSink =
        std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> messages =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);

    void SetUp() override {
        // The per-run log file wants the bare message, one per line.
        textSink->set_pattern("%v");
        Log::AddSink(textSink);
        Log::AddSink(messages);
    }
    // Without this the logger would go on writing to a stream that is destroyed with the fixture.
    // The level is reset as well, in case a test stopped before restoring it.
    void TearDown() override {
        Log::RemoveSink(textSink);
        Log::RemoveSink(messages);
        Log::SetLevel(spdlog::level::info);
    }
};

TEST_F(LogCapture, SinkWithABarePatternGetsOneMessageTextPerLine) {
    Log::Info("gold {} after wave {}", "1,2 K", 12);
    Log::Warn("no hit");
    Log::Error("{}", "==================== StartNewWave START ====================");

    EXPECT_EQ(
        text.str(),
        "gold 1,2 K after wave 12\nno hit\n==================== StartNewWave START ====================\n");
}

TEST_F(LogCapture, EverySinkKeepsItsOwnPattern) {
    std::ostringstream other;
    const auto otherSink = std::make_shared<spdlog::sinks::ostream_sink_mt>(other);
    // Logger name, level and message, which also proves that the name is "gravetap". The fixture's
    // sink must keep its bare pattern beside it.
    otherSink->set_pattern("%n|%l|%v");
    Log::AddSink(otherSink);
    Log::Info("tank ready");
    Log::RemoveSink(otherSink);

    EXPECT_EQ(other.str(), "gravetap|info|tank ready\n");
    EXPECT_EQ(text.str(), "tank ready\n");
}

TEST_F(LogCapture, ExceptionsAreErrorsWithTheirContext) {
    Log::Exception("loading profile.json", std::runtime_error("key \"gold\" is not a string"));

    // The bare text pattern hides the level, so it is read from the raw message in the ring
    // buffer.
    const auto logged = messages->last_raw();
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0].level, spdlog::level::err);
    EXPECT_EQ(text.str(), "loading profile.json: key \"gold\" is not a string\n");
}

TEST_F(LogCapture, MessagesBelowTheLevelAreDropped) {
    Log::SetLevel(spdlog::level::warn);
    Log::Info("quiet");
    Log::Warn("loud");
    Log::Error("louder");
    // Lowering the level again brings back later messages, but "quiet" was dropped for good and
    // not held back.
    Log::SetLevel(spdlog::level::info);
    Log::Info("back");

    EXPECT_EQ(text.str(), "loud\nlouder\nback\n");
}

TEST_F(LogCapture, RemovedSinkGetsNothingMore) {
    Log::Info("before");
    // TearDown removes this sink a second time, so removing one that is no longer there has to be
    // harmless.
    Log::RemoveSink(textSink);
    Log::Info("after");

    EXPECT_EQ(text.str(), "before\n");
    // The other sink got both messages: removing one sink leaves the rest connected.
    EXPECT_EQ(messages->last_formatted().size(), 2U);
}

TEST_F(LogCapture, SinksCanComeAndGoWhileAnotherThreadLogs) {
    constexpr int count = 100;
    std::atomic<bool> logging{true};
    std::thread adThread([&logging] {
        for (int i = 0; i < count; ++i) {
            Log::Info("from the ad thread {}", i);
        }
        // Set after the last message, so sinks keep being swapped for as long as the thread is
        // logging.
        logging = false;
    });
    while (logging) {
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
        Log::AddSink(sink);
        Log::RemoveSink(sink);
    }
    adThread.join();

    const std::string lines = text.str();
    // The fixture's text sink stayed connected throughout, so it must hold all 100 lines. The ring
    // buffer could not show this, as it keeps only 16.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), count);
}

}  // namespace
}  // namespace gravetap::engine
