// The looks of the screen effects (data/config/fx.json): the two ricochet bursts and the flying
// medal. Timings and radii are in game.json's fxSettings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ParticleLook.h"

namespace gravetap::engine {
class ConfigReader;
}

namespace gravetap::fx {

struct RicochetLook {
    float returnTime = 1.0F;  ///< seconds a burst stays out before it goes back to its pool, above 0
    std::vector<engine::ParticleLook> particles;
};

struct FXConfig {
    static constexpr const char* FileName = "fx.json";

    RicochetLook oneRicochet;    ///< the Hand's single spark
    RicochetLook groupRicochet;  ///< the defenders' sparks
    std::string medalSprite;     ///< the flying medal's picture
    float medalSize = 360.0F;    ///< canvas units across at scale 1 (medals fly at a quarter of it)
    /// Canvas units per unit of fxSettings.medalsSpawnR.
    float spawnRadiusScale = 100.0F;

    /// Throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static FXConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static FXConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::fx
