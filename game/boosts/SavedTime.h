// The times of the boost saves: whole milliseconds since 1970 that must name a moment of the
// calendar the game counts in, so that a damaged file cannot push a timer past its ends.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/time/DateTime.h"

namespace gravetap::boosts::SavedTime {

/// 0001-01-01 00:00:00.000 and 9999-12-31 23:59:59.999, in milliseconds since 1970.
inline constexpr std::int64_t MinUnixMilliseconds = -62'135'596'800'000;
inline constexpr std::int64_t MaxUnixMilliseconds = 253'402'300'799'999;
/// The longest span between two such moments, in hours.
inline constexpr double MaxHours =
    static_cast<double>(MaxUnixMilliseconds - MinUnixMilliseconds) / 3'600'000.0;

/// The member `key` as a time; absent, null, not a whole number or outside the calendar throws.
[[nodiscard]] engine::DateTime Read(const nlohmann::json& saved, std::string_view key);

}  // namespace gravetap::boosts::SavedTime
