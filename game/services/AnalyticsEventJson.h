// The one JSON form of an analytics event, shared by the events file and the collector.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"
#include "game/services/IAnalyticsEventSink.h"

namespace gravetap::services {

/// {"time": ms since 1970 UTC, "event": name, "attributes": {name: text}}.
[[nodiscard]] nlohmann::ordered_json AnalyticsEventJson(const AnalyticsEvent& event, engine::DateTime time);

}  // namespace gravetap::services
