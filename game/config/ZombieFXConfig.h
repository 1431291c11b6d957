// How each kind of zombie effect plays and looks, read once at start from zombiefx.json: whether it
// takes the body's place, how long it plays, and the particle systems it is made of.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "engine/render/ParticleLook.h"

namespace gravetap::config {

struct ZombieFXSettings {
    bool _removeZombie = false;  ///< the effect replaces the zombie's body: the zombie object leaves at once
    float _playTime = 1.0F;  ///< seconds the particles play before they stop; the effect returns 1 s later
    std::vector<engine::ParticleLook> particles;  ///< one particle system each, in this order

    /// Throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static ZombieFXSettings Read(const engine::ConfigReader& reader);
};

struct ZombieFXConfig {
    ZombieFXSettings zombieAcidFX;  ///< hit effects …
    ZombieFXSettings zombieElectroFX;
    ZombieFXSettings zombieExplosionFX;
    ZombieFXSettings zombieFireFX;
    ZombieFXSettings zombieHitPilaFX;
    ZombieFXSettings zombieStandartDeathFX;  ///< … and death effects
    ZombieFXSettings zombieSuperWeaponFX;
    ZombieFXSettings zombieAcidFountainDieFX;
    ZombieFXSettings zombieBodyExplosionDieFX;
    ZombieFXSettings zombieFireAshDieFX;
    ZombieFXSettings zombieLaserAshDieFX;

    static constexpr const char* FileName = "zombiefx.json";

    struct Field {
        std::string_view name;
        ZombieFXSettings ZombieFXConfig::*settings;
    };
    /// The kinds in pool order, named as in the file.
    static const std::array<Field, 11> Fields;

    /// Reads configFolder/zombiefx.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static ZombieFXConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static ZombieFXConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
