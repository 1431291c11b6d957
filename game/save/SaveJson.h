// Readers for the members of a save file. An absent (or null) member reads as its type's default,
// 0, false or empty text, as a new save would have it; a member of another type is an error of the file.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/bignum/InfInt.h"

namespace gravetap::save {

class SaveJson {
public:
    /// A whole number that fits an int; a fraction, a text or an out-of-range number throws.
    [[nodiscard]] static int ReadInt(const nlohmann::json& saved, std::string_view key);
    /// A whole number that fits 64 bits (the saved times).
    [[nodiscard]] static std::int64_t ReadInt64(const nlohmann::json& saved, std::string_view key);
    /// Any JSON number.
    [[nodiscard]] static float ReadFloat(const nlohmann::json& saved, std::string_view key);
    [[nodiscard]] static bool ReadBool(const nlohmann::json& saved, std::string_view key);
    [[nodiscard]] static std::string ReadString(const nlohmann::json& saved, std::string_view key);
    /// Reads the big-number save form into the existing number. Unlike the plain members it has no
    /// default: an absent member throws, so the number keeps the value it had.
    static void ReadInfInt(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into);
};

}  // namespace gravetap::save
