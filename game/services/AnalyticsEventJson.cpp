// Attributes keep the order the provider gave them.
#include "game/services/AnalyticsEventJson.h"

namespace gravetap::services {

// Builds an event's JSON object, stamped with the time the caller passes in.
nlohmann::ordered_json AnalyticsEventJson(const AnalyticsEvent& event, engine::DateTime time) {
    // Starts as an object so that an event without attributes gives {} and not null.
    nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.attributes) {
        attributes[std::string(name)] = value;
    }
    return nlohmann::ordered_json{
        {"time", time.ToUnixMilliseconds()}, {"event", event.name}, {"attributes", std::move(attributes)}};
}

}  // namespace gravetap::services
