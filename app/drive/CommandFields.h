// Reading a drive command's fields: a missing or mistyped field throws a CommandError naming it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace gravetap::app {

[[nodiscard]] double NumberField(const nlohmann::ordered_json& command, const char* key);
/// A whole number from `min` to `max`, refused naming `key` otherwise (fractions and numbers beyond
/// any range included).
[[nodiscard]] long long WholeField(const nlohmann::ordered_json& command, const char* key, long long min,
                                   long long max);
/// `value` when it is a whole number a long long holds; nothing otherwise.
[[nodiscard]] std::optional<long long> WholeValue(const nlohmann::ordered_json& value);
[[nodiscard]] std::optional<bool> OptionalBoolField(const nlohmann::ordered_json& command, const char* key);
[[nodiscard]] std::string StringField(const nlohmann::ordered_json& command, const char* key);

}  // namespace gravetap::app
