// Reading a drive command's fields: a missing or mistyped field throws a CommandError naming it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace gravetap::app {

[[nodiscard]] double NumberField(const nlohmann::ordered_json& command, const char* key);
[[nodiscard]] std::optional<bool> OptionalBoolField(const nlohmann::ordered_json& command, const char* key);
[[nodiscard]] std::string StringField(const nlohmann::ordered_json& command, const char* key);

}  // namespace gravetap::app
