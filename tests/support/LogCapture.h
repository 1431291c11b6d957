// Collects the game's log messages at or above a level while it lives, so that a test can check
// what was reported.
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/logging/Log.h"

namespace gravetap::tests {

class LogCapture {
public:
    explicit LogCapture(spdlog::level::level_enum minimumLevel = spdlog::level::trace)
        : _sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(_stream)) {
        _sink->set_pattern("%l: %v");
        _sink->set_level(minimumLevel);
        engine::Log::AddSink(_sink);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::RemoveSink(_sink); }

    /// Every captured message as "level: text", one per line.
    [[nodiscard]] std::string Text() const { return _stream.str(); }
    [[nodiscard]] long LineCount() const {
        const std::string text = Text();
        return std::count(text.begin(), text.end(), '\n');
    }
    void Clear() { _stream.str({}); }

private:
    std::ostringstream _stream;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink;
};

}  // namespace gravetap::tests
