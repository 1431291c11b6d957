// Readers for the members of a save file. An absent (or null) member reads as its type's default,
// 0, false or empty text, as a new save would have it; a member of another type is an error of the file.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/bignum/InfInt.h"

namespace gravetap::save {

class SaveJson {
public:
    /// 0001-01-01 00:00:00.000 and 9999-12-31 23:59:59.999, in milliseconds since 1970: the calendar
    /// the game counts in.
    static constexpr std::int64_t MinUnixMilliseconds = -62'135'596'800'000;
    static constexpr std::int64_t MaxUnixMilliseconds = 253'402'300'799'999;
    /// The longest span between two such moments, in hours.
    static constexpr double MaxHours = static_cast<double>(MaxUnixMilliseconds - MinUnixMilliseconds) / 3'600'000.0;

    /// A whole number that fits an int; a fraction, a text or an out-of-range number throws.
    [[nodiscard]] static int ReadInt(const nlohmann::json& saved, std::string_view key);
    /// ReadInt limited to [min, max]: a count, a level or a percentage outside its meaning throws.
    [[nodiscard]] static int ReadIntInRange(const nlohmann::json& saved, std::string_view key, int min, int max);
    /// A whole number that fits 64 bits (the saved times).
    [[nodiscard]] static std::int64_t ReadInt64(const nlohmann::json& saved, std::string_view key);
    /// Any JSON number.
    [[nodiscard]] static float ReadFloat(const nlohmann::json& saved, std::string_view key);
    [[nodiscard]] static bool ReadBool(const nlohmann::json& saved, std::string_view key);
    [[nodiscard]] static std::string ReadString(const nlohmann::json& saved, std::string_view key);
    /// Reads the big-number save form into the existing number. Unlike the plain members it has no
    /// default: an absent member throws, so the number keeps the value it had.
    static void ReadInfInt(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into);
    /// ReadInfInt of an amount, a price or a multiplier: a negative one throws and `into` is unchanged.
    static void ReadNonNegativeInfInt(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into);
    /// A moment saved as milliseconds since 1970. Required: absent, null, not a whole number or
    /// outside the calendar throws.
    [[nodiscard]] static engine::DateTime ReadTime(const nlohmann::json& saved, std::string_view key);
};

}  // namespace gravetap::save
