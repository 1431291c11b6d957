#include "app/drive/CommandFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "app/drive/CommandError.h"

namespace gravetap::app {

using json = nlohmann::ordered_json;

double NumberField(const json& command, const char* key) {
    const auto found = command.find(key);
    if (found == command.end()) {
        throw CommandError(fmt::format("missing \"{}\"", key));
    }
    if (!found->is_number() || !std::isfinite(found->get<double>())) {
        throw CommandError(fmt::format("\"{}\" must be a finite number", key));
    }
    return found->get<double>();
}

std::optional<bool> OptionalBoolField(const json& command, const char* key) {
    const auto found = command.find(key);
    if (found == command.end()) {
        return std::nullopt;
    }
    if (!found->is_boolean()) {
        throw CommandError(fmt::format("\"{}\" must be true or false", key));
    }
    return found->get<bool>();
}

std::string StringField(const json& command, const char* key) {
    const auto found = command.find(key);
    if (found == command.end()) {
        throw CommandError(fmt::format("missing \"{}\"", key));
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw CommandError(fmt::format("\"{}\" must be a non-empty string", key));
    }
    return found->get<std::string>();
}

}  // namespace gravetap::app
