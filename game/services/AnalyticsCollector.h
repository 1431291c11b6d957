// The optional second home of analytics events: each one is POSTed as JSON to a collector, from
// the HTTP worker's thread; the outcome comes back on the main thread, where failures are logged
// and counted. An event the collector did not take is not sent again (the events file keeps it).
#pragma once

#include <cstddef>
#include <string>

#include "engine/http/HttpWorker.h"
#include "game/services/IAnalyticsEventSink.h"

namespace gravetap::engine {
class IClock;
class MainThreadDispatcher;
}  // namespace gravetap::engine

namespace gravetap::services {

class AnalyticsCollector final : public IAnalyticsEventSink {
public:
    AnalyticsCollector(engine::HttpClientSettings peer, std::string path, const engine::IClock& clock,
                       engine::MainThreadDispatcher& mainThread);

    void Record(const AnalyticsEvent& event) noexcept override;

    [[nodiscard]] std::size_t DeliveredCount() const noexcept { return _delivered; }
    [[nodiscard]] std::size_t FailedCount() const noexcept { return _failed; }
    /// Events sent whose outcome has not come back yet.
    [[nodiscard]] std::size_t PendingCount() const noexcept { return _worker.PendingCount(); }

private:
    std::string _path;
    const engine::IClock& _clock;
    std::size_t _delivered = 0;
    std::size_t _failed = 0;
    engine::HttpWorker _worker;
};

}  // namespace gravetap::services
