/*
 * Finds one field of a command, checks its JSON type and hands it back as a plain C++ value. The
 * required readers throw a CommandError with the key in its message when the field is absent or of
 * the wrong type. WholeValue is the exception: it knows no key and does not refuse, so WholeField
 * turns its empty result into the error.
 */
#include "app/drive/CommandFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "app/drive/CommandError.h"

namespace gravetap::app {

using json = nlohmann::ordered_json;

double NumberField(const json& command, const char* key) {
    const auto found = command.find(key);
    if (found == command.end()) {
        throw CommandError(fmt::format("missing \"{}\"", key));
    }
    // The type is tested first because get<double>() on a string would throw the library's own
    // error instead of a CommandError.
    if (!found->is_number() || !std::isfinite(found->get<double>())) {
        throw CommandError(fmt::format("\"{}\" must be a finite number", key));
    }
    return found->get<double>();
}

long long WholeField(const json& command, const char* key, long long min, long long max) {
    const auto found = command.find(key);
    if (found == command.end()) {
        throw CommandError(fmt::format("missing \"{}\"", key));
    }
    const std::optional<long long> value = WholeValue(*found);
    // Both bounds are allowed: with 1 to 5, a 5 passes and a 6 is refused. So is 2.0, since
    // WholeValue takes no floating-point number.
    if (!value || *value < min || *value > max) {
        throw CommandError(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
    }
    return *value;
}

std::optional<long long> WholeValue(const json& value) {
    // Must come before the integer test, which is also true for unsigned numbers and would let
    // them past the range check.
    if (value.is_number_unsigned()) {
        // Above the signed range the value would wrap round to a negative one.
        const auto whole = value.get<unsigned long long>();
        if (whole > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
            return std::nullopt;
        }
        return static_cast<long long>(whole);
    }
    if (value.is_number_integer()) {
        return value.get<long long>();
    }
    return std::nullopt;
}

// Absent and false stay distinct, so a caller can leave a setting alone when the field is not
// given. A present null is refused.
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
    // An empty string is refused like a wrong type, so callers can rely on at least one character.
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw CommandError(fmt::format("\"{}\" must be a non-empty string", key));
    }
    return found->get<std::string>();
}

}  // namespace gravetap::app
