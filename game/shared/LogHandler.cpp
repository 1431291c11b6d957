// Copies the game's log into a file per run: a sink that writes each message's text as one line and
// flushes it at once, so that the file is complete up to the last message even after a crash.
#include "game/shared/LogHandler.h"

#include <spdlog/sinks/base_sink.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::shared {
namespace {

class LineFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LineFileSink(std::ofstream file) : _file(std::move(file)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        _file.write(line.data(), static_cast<std::streamsize>(line.size()));
        _file.flush();
    }
    void flush_() override { _file.flush(); }

private:
    std::ofstream _file;
};

}  // namespace

LogHandler::LogHandler(const engine::PersistentStorage& storage, const engine::IClock& clock,
                       bool isEnabled) {
    if (!isEnabled) {
        return;
    }
    const std::string fileName = clock.UtcNow().Format("yyyy.MM.dd.HH.mm.ss") + ".txt";
    try {
        const std::filesystem::path path = storage.Folder("logs") / fileName;
        std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!file) {
            engine::Log::Warn("LogHandler: cannot create the log file {}; the log is not copied",
                              path.string());
            return;
        }
        _sink = std::make_shared<LineFileSink>(std::move(file));
    } catch (const std::exception& error) {
        engine::Log::Warn("LogHandler: cannot create the log file {}: {}; the log is not copied", fileName,
                          error.what());
        return;
    }
    // Message text only: the file carries neither times nor levels.
    _sink->set_pattern("%v");
    engine::Log::AddSink(_sink);
    _fileName = fileName;
    _isEnabled = true;
}

LogHandler::~LogHandler() {
    if (_sink) {
        engine::Log::RemoveSink(_sink);
    }
}

}  // namespace gravetap::shared
