// A failed append costs that one event and is logged; the game goes on.
#include "game/services/AnalyticsEventsFile.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/time/IClock.h"
#include "game/services/AnalyticsEventJson.h"

namespace gravetap::services {

// Writes each event as one line of JSON to a size-bounded file, stamped with the clock's time at
// recording.
AnalyticsEventsFile::AnalyticsEventsFile(std::filesystem::path file, std::size_t maxBytes,
                                         const engine::IClock& clock)
    : _file(std::move(file), maxBytes), _clock(clock) {}

void AnalyticsEventsFile::Record(const AnalyticsEvent& event) noexcept {
    try {
        // dump() without an indent adds no line breaks and escapes those in the text, so one event
        // stays one line. It throws on invalid UTF-8, which must be caught here because Record is
        // noexcept.
        _file.Append(AnalyticsEventJson(event, _clock.UtcNow()).dump());
    } catch (const std::exception& error) {
        engine::Log::Error("analytics event \"{}\" not written to {}: {}", event.name, _file.Path().string(),
                           error.what());
    }
}

}  // namespace gravetap::services
