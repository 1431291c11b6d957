// Where custom analytics events end up: the local events file, the collector over HTTP. An event
// is a name and text attributes, in the order they were given.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gravetap::services {

struct AnalyticsEvent {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string>> attributes;
};

class IAnalyticsEventSink {
public:
    virtual ~IAnalyticsEventSink() = default;
    /// Takes the event; never throws (a sink that cannot deliver logs why).
    virtual void Record(const AnalyticsEvent& event) noexcept = 0;
};

}  // namespace gravetap::services
