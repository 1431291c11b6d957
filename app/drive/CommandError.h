// A drive command that cannot be carried out; its message becomes the error reply. Thrown before
// anything changes, so a refused command leaves the game as it was.
#pragma once

#include <stdexcept>

namespace gravetap::app {

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gravetap::app
