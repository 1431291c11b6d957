// The save files' members are checked before use: a damaged or hand-edited file must fail loudly
// rather than wrap a number around or read a text as 0.
#include "game/save/SaveJson.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace gravetap::save {
namespace {

/// The member, or nothing when it is absent or null.
const nlohmann::json* FindMember(const nlohmann::json& saved, std::string_view key) {
    // The library's find gives the end for a value that is no object, so there every key counts as
    // absent. The returned pointer leads into the saved value and must not outlive it.
    const auto member = saved.find(key);
    if (member == saved.end() || member->is_null()) {
        return nullptr;
    }
    return &*member;
}

/// The member's type, with its value when it is a number (an out-of-range integer is the usual fault).
std::string DescribeValue(const nlohmann::json& member) {
    return member.is_number() ? fmt::format("the number {}", member.dump())
                              : fmt::format("a {}", member.type_name());
}

[[noreturn]] void ThrowWrongType(std::string_view key, const nlohmann::json& member,
                                 std::string_view expected) {
    throw std::runtime_error(
        fmt::format("member \"{}\" holds {}, expected {}", key, DescribeValue(member), expected));
}

// Reads a whole number without narrowing it silently. For an int, 3000000000 is a valid unsigned
// value but out of range, so it falls through to the throw, as do 2.5 and a text.
template <typename Integer>
Integer ReadInteger(const nlohmann::json& saved, std::string_view key, std::string_view expected) {
    const nlohmann::json* member = FindMember(saved, key);
    if (member == nullptr) {
        return 0;
    }
    // The unsigned test must come first, because is_number_integer is true for unsigned values
    // too. Read as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (member->is_number_unsigned()) {
        if (const auto value = member->get<std::uint64_t>(); std::in_range<Integer>(value)) {
            return static_cast<Integer>(value);
        }
    } else if (member->is_number_integer()) {
        if (const auto value = member->get<std::int64_t>(); std::in_range<Integer>(value)) {
            return static_cast<Integer>(value);
        }
    }
    ThrowWrongType(key, *member, expected);
}

}  // namespace

int SaveJson::ReadInt(const nlohmann::json& saved, std::string_view key) {
    return ReadInteger<int>(saved, key, "a 32-bit integer");
}

// An absent member becomes 0 before the check, so with a range of 1 to 100 it throws instead of
// giving a default.
int SaveJson::ReadIntInRange(const nlohmann::json& saved, std::string_view key, int min, int max) {
    const int value = ReadInt(saved, key);
    if (value < min || value > max) {
        throw std::runtime_error(fmt::format("member \"{}\" holds {}, outside {}..{}", key, value, min, max));
    }
    return value;
}

std::int64_t SaveJson::ReadInt64(const nlohmann::json& saved, std::string_view key) {
    return ReadInteger<std::int64_t>(saved, key, "a 64-bit integer");
}

float SaveJson::ReadFloat(const nlohmann::json& saved, std::string_view key) {
    const nlohmann::json* member = FindMember(saved, key);
    if (member == nullptr) {
        return 0.0f;
    }
    if (!member->is_number()) {
        ThrowWrongType(key, *member, "a number");
    }
    // Whole numbers are accepted too, but a float rounds large ones: 16777217 is read as 16777216.
    return member->get<float>();
}

bool SaveJson::ReadBool(const nlohmann::json& saved, std::string_view key) {
    const nlohmann::json* member = FindMember(saved, key);
    if (member == nullptr) {
        return false;
    }
    if (!member->is_boolean()) {
        ThrowWrongType(key, *member, "a boolean");
    }
    return member->get<bool>();
}

std::string SaveJson::ReadString(const nlohmann::json& saved, std::string_view key) {
    const nlohmann::json* member = FindMember(saved, key);
    if (member == nullptr) {
        return {};
    }
    if (!member->is_string()) {
        ThrowWrongType(key, *member, "a text");
    }
    return member->get<std::string>();
}

void SaveJson::ReadInfInt(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into) {
    // Looks the member up directly instead of through FindMember, so a null counts as present and
    // is handed to Set.
    const auto member = saved.find(key);
    if (member == saved.end()) {
        throw std::runtime_error(fmt::format("member \"{}\" is missing", key));
    }
    into.Set(*member);
}

void SaveJson::ReadNonNegativeInfInt(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into) {
    // Read into a number of its own and copied over only after the sign check, so a refused amount
    // never reaches the caller's number.
    bignum::InfInt read;
    ReadInfInt(saved, key, read);
    // A zero with a negative remainder is below zero too.
    if (read.IsNegative() || (read.IsZero() && read.Modulo() < 0)) {
        throw std::runtime_error(fmt::format("member \"{}\" holds the negative amount {}", key, read.DebugToString()));
    }
    into.Set(read);
}

engine::DateTime SaveJson::ReadTime(const nlohmann::json& saved, std::string_view key) {
    // Tested here because ReadInt64 gives 0 for an absent member, which would pass as a real
    // moment, the start of 1970.
    if (FindMember(saved, key) == nullptr) {
        throw std::runtime_error(fmt::format("member \"{}\" is missing", key));
    }
    const std::int64_t milliseconds = ReadInt64(saved, key);
    // Both limits are themselves allowed: 253402300799999 is accepted and one millisecond more
    // throws. The check precedes the conversion, so no moment beyond the calendar is built.
    if (milliseconds < MinUnixMilliseconds || milliseconds > MaxUnixMilliseconds) {
        throw std::runtime_error(
            fmt::format("member \"{}\" holds {}, a time outside the years 1 to 9999", key, milliseconds));
    }
    return engine::DateTime::FromUnixMilliseconds(milliseconds);
}

}  // namespace gravetap::save
