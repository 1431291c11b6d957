// An authored gift of parts: when the wave with that number starts, one item receives `count` parts.
// Equipment is collected only this way.
#pragma once

#include <string>

namespace gravetap::config {

struct PuzzleEvent {
    int waveNumber = 1;  ///< wave whose start grants the parts
    std::string id;      ///< the collection item
    int count = 1;       ///< parts granted, running on into the next grades
};

}  // namespace gravetap::config
