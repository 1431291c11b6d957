// The game's log, on spdlog: one named logger to the console, plus any sinks added at run time
// (the per-run log file, a test's capture).
#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include <spdlog/spdlog.h>

namespace gravetap::engine {

class Log {
public:
    template <typename... Args>
    static void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
        Logger().info(format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warn(spdlog::format_string_t<Args...> format, Args&&... args) {
        Logger().warn(format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
        Logger().error(format, std::forward<Args>(args)...);
    }
    /// Logs an exception caught at a boundary, with what was being done.
    static void Exception(std::string_view context, const std::exception& error);

    static void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
    /// Only messages at or above this level are written (the headless runner and tests quieten it).
    static void SetLevel(spdlog::level::level_enum level);

    static spdlog::logger& Logger();
};

}  // namespace gravetap::engine
