// One authored pool entry: which scene-object template the pool makes its objects from, and how
// many of them.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct PoolObject {
    /// The most objects one pool is built with at start: each is a whole scene object.
    static constexpr int MaxCount = 10'000;
    /// Name of the scene-object template (a prefab the game builds in code) the pool instantiates.
    std::string poolObject;
    /// Objects made at start; the zombie objects' pool never has more.
    int count = 0;

    /// Throws engine::ConfigError for a missing or empty template name or a count outside 0..MaxCount.
    [[nodiscard]] static PoolObject Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
