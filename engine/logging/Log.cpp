// The one "gravetap" logger: a distributing sink in front of the coloured console, so that sinks
// can come and go at run time under the distributor's lock while other threads log.
#include "engine/logging/Log.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace gravetap::engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"gravetap", sinks};

    LogState() {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        sinks->add_sink(std::move(console));
        logger.set_level(spdlog::level::info);
    }
};

LogState& State() {
    // Never destroyed: objects torn down at exit may still log.
    static LogState* const state = new LogState();
    return *state;
}

}  // namespace

spdlog::logger& Log::Logger() {
    return State().logger;
}

void Log::Exception(std::string_view context, const std::exception& error) {
    Logger().error("{}: {}", context, error.what());
}

// Each sink keeps its own pattern; a file copy with "%v" gets the bare message text.
void Log::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    State().sinks->add_sink(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    State().sinks->remove_sink(sink);
}

void Log::SetLevel(spdlog::level::level_enum level) {
    Logger().set_level(level);
}

}  // namespace gravetap::engine
