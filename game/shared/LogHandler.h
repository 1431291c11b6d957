// Copies the game's log into a file per run under the logs folder, one message text per line, when
// the build enables it; a log file that cannot be made leaves the game running without one.
#pragma once

#include <spdlog/sinks/sink.h>

#include <memory>
#include <string>

#include "engine/files/PersistentStorage.h"
#include "engine/time/IClock.h"

namespace gravetap::shared {

class LogHandler {
public:
    /// When enabled, creates (or empties) "yyyy.MM.dd.HH.mm.ss.txt", named after the current UTC time.
    LogHandler(const engine::PersistentStorage& storage, const engine::IClock& clock, bool isEnabled);
    ~LogHandler();
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;

    /// The log file's name inside the logs folder; empty while disabled.
    [[nodiscard]] const std::string& FileName() const noexcept { return _fileName; }
    /// Whether messages are being copied; false when disabled or when the file could not be made.
    [[nodiscard]] bool IsEnabled() const noexcept { return _isEnabled; }

private:
    bool _isEnabled = false;
    std::string _fileName;
    std::shared_ptr<spdlog::sinks::sink> _sink;
};

}  // namespace gravetap::shared
