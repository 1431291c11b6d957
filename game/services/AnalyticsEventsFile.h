// The default home of analytics events: one JSON object a line in the data folder,
// {"time": ms since 1970 UTC, "event": name, "attributes": {name: text}}, bounded by rotation.
#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/logging/RotatingLineFile.h"
#include "game/services/IAnalyticsEventSink.h"

namespace gravetap::engine {
class IClock;
}

namespace gravetap::services {

class AnalyticsEventsFile final : public IAnalyticsEventSink {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";

    AnalyticsEventsFile(std::filesystem::path file, std::size_t maxBytes, const engine::IClock& clock);

    void Record(const AnalyticsEvent& event) noexcept override;

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return _file.Path(); }

private:
    engine::RotatingLineFile _file;
    const engine::IClock& _clock;
};

}  // namespace gravetap::services
