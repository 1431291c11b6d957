// The message joins file, field path and problem so that one log line says where to look.
#include "engine/config/ConfigError.h"

#include <utility>

namespace gravetap::engine {

namespace {

std::string ComposeMessage(const std::string& file, const std::string& field, const std::string& problem) {
    std::string message = file + ": ";
    if (!field.empty()) {
        message += field + ": ";
    }
    return message + problem;
}

}  // namespace

ConfigError::ConfigError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(ComposeMessage(file, field, problem)),
      _file(std::move(file)),
      _field(std::move(field)) {}

}  // namespace gravetap::engine
