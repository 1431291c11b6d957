// How every subcommand answers a game that cannot start: the reason on the error stream and exit
// code 1, so a broken configuration never ends in an uncaught exception.
#pragma once

#include <exception>
#include <ostream>

#include "engine/config/ConfigError.h"

namespace gravetap::app {

/// Runs `body` (returning the exit code) and turns start-up failures into a message and code 1.
template <typename Body>
int ReportingStartErrors(std::ostream& err, Body&& body) {
    try {
        return body();
    } catch (const engine::ConfigError& error) {
        err << "configuration error: " << error.what() << "\n";
    } catch (const std::exception& error) {
        err << "cannot start: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace gravetap::app
