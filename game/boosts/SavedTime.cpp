// A saved time is required wherever it stands: a timer or a night without one has no meaning, so
// its absence is an error of the entry rather than a default.
#include "game/boosts/SavedTime.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"

namespace gravetap::boosts::SavedTime {

engine::DateTime Read(const nlohmann::json& saved, std::string_view key) {
    const auto member = saved.find(key);
    if (member == saved.end() || member->is_null()) {
        throw std::runtime_error(fmt::format("member \"{}\" is missing", key));
    }
    const std::int64_t milliseconds = save::SaveJson::ReadInt64(saved, key);
    if (milliseconds < MinUnixMilliseconds || milliseconds > MaxUnixMilliseconds) {
        throw std::runtime_error(
            fmt::format("member \"{}\" holds {}, a time outside the years 1 to 9999", key, milliseconds));
    }
    return shared::Helper::FromUnixTimeMs(milliseconds);
}

}  // namespace gravetap::boosts::SavedTime
