// A configuration file that cannot be used: names the file and the field, e.g.
// "data/config/game.json: waveSettings.bossPeriod: expected an integer, found a string".
#pragma once

#include <stdexcept>
#include <string>

namespace gravetap::engine {

class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string field, const std::string& problem);

    [[nodiscard]] const std::string& File() const noexcept { return _file; }
    /// Dotted path of the field, with [i] for array items; empty for the file as a whole.
    [[nodiscard]] const std::string& Field() const noexcept { return _field; }

private:
    std::string _file;
    std::string _field;
};

}  // namespace gravetap::engine
