// One run of a wall-clock boost: its type and the UTC moments it starts and ends. The timers
// manager's active map and its activation history may hold the same run, so runs are shared.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/shared/TimerType.h"

namespace gravetap::boosts {

class TimerObject {
public:
    /// Makes runs, new ones and saved ones.
    class Factory {
    public:
        [[nodiscard]] std::shared_ptr<TimerObject> Create(shared::TimerType type, engine::DateTime start,
                                                          engine::DateTime end) const;
        /// A run from its save form; a missing or bad "start" or "end", or an end before the start,
        /// throws. A "type" that names no timer reads as Unknown.
        [[nodiscard]] std::shared_ptr<TimerObject> Read(const nlohmann::json& saved) const;
    };

    TimerObject(shared::TimerType type, engine::DateTime start, engine::DateTime end) noexcept
        : TimeType(type), StartTime(start), EndTime(end) {}

    /// Moves the whole run earlier, as if `timeToTravel` had passed.
    void ApplyTimerTravel(engine::TimeSpan timeToTravel) noexcept;
    void ExtendEndTime(engine::TimeSpan span) noexcept { EndTime += span; }
    /// How long the run was bought for, extensions included.
    [[nodiscard]] engine::TimeSpan Length() const noexcept { return EndTime - StartTime; }

    /// {"type", "start", "end"}, the times in milliseconds since 1970.
    [[nodiscard]] nlohmann::ordered_json Serialize() const;

    shared::TimerType TimeType = shared::TimerType::Unknown;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
};

}  // namespace gravetap::boosts
