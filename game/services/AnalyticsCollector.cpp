// The worker is the last member, so it stops (and its late replies are dropped) before the
// counters its handlers touch go away.
#include "game/services/AnalyticsCollector.h"

#include <exception>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/time/IClock.h"
#include "game/services/AnalyticsEventJson.h"

namespace gravetap::services {

// Sends each event through the HTTP worker and counts the outcomes in plain counters, which need
// no lock while replies are handled, and the counts read, on the main thread. Record does not wait
// for the reply; an event that cannot be built or handed over is logged but moves neither counter.
AnalyticsCollector::AnalyticsCollector(engine::HttpClientSettings peer, std::string path,
                                       const engine::IClock& clock, engine::MainThreadDispatcher& mainThread)
    : _path(std::move(path)), _clock(clock), _worker(std::move(peer), mainThread) {}

void AnalyticsCollector::Record(const AnalyticsEvent& event) noexcept {
    try {
        // The name is copied because the reply comes after Record has returned, when `event` may
        // be gone.
        _worker.Send(engine::HttpRequest::PostJson(_path, AnalyticsEventJson(event, _clock.UtcNow()).dump()),
                     [this, name = std::string(event.name)](const engine::HttpReply& reply) {
                         if (reply.IsSuccess()) {
                             ++_delivered;
                             return;
                         }
                         ++_failed;
                         engine::Log::Warn("analytics event \"{}\" not taken by the collector: {}", name,
                                           reply.Describe());
                     });
    } catch (const std::exception& error) {
        // Record is noexcept, so an exception leaving it would end the program.
        engine::Log::Error("analytics event \"{}\" not sent to the collector: {}", event.name, error.what());
    }
}

}  // namespace gravetap::services
