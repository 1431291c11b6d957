// The save form of a run is read strictly: a run whose times are damaged is dropped by its owner,
// never stretched into a boost longer than the one bought.
#include "game/boosts/TimerObject.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"

namespace gravetap::boosts {

// Takes the times as given: the order of start and end is checked in Read, which comes through
// here once its input has passed.
std::shared_ptr<TimerObject> TimerObject::Factory::Create(shared::TimerType type, engine::DateTime start,
                                                          engine::DateTime end) const {
    return std::make_shared<TimerObject>(type, start, end);
}

std::shared_ptr<TimerObject> TimerObject::Factory::Read(const nlohmann::json& saved) const {
    // Checked first, so that a list or a bare number is reported by its JSON type before any
    // member is looked up.
    if (!saved.is_object()) {
        throw std::runtime_error(fmt::format("a timer is a JSON {}, not an object", saved.type_name()));
    }
    const auto type = shared::Helper::ParseEnum(save::SaveJson::ReadString(saved, "type"),
                                                shared::TimerType::Unknown, true);
    const engine::DateTime start = save::SaveJson::ReadTime(saved, "start");
    const engine::DateTime end = save::SaveJson::ReadTime(saved, "end");
    // Length() is end minus start, so such a run would have a negative length. Equal times pass
    // and give a run of zero length.
    if (end < start) {
        throw std::runtime_error(
            fmt::format("the timer ends ({}) before it starts ({})", end.ToIsoString(), start.ToIsoString()));
    }
    return Create(type, start, end);
}

// Both ends move by the same span, so Length() stays the same: a run from 12:00 to 13:00 moved by
// 2 h becomes 10:00 to 11:00.
void TimerObject::ApplyTimerTravel(engine::TimeSpan timeToTravel) noexcept {
    StartTime -= timeToTravel;
    EndTime -= timeToTravel;
}

// The ordered JSON keeps the members in the order they are set here, and the names are the ones
// Read looks up.
nlohmann::ordered_json TimerObject::Serialize() const {
    nlohmann::ordered_json saved;
    saved["type"] = engine::EnumName(TimeType);
    saved["start"] = shared::Helper::ToUnixTimeMs(StartTime);
    saved["end"] = shared::Helper::ToUnixTimeMs(EndTime);
    return saved;
}

}  // namespace gravetap::boosts
