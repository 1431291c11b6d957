// How each kind of area attack, projectile and puddle looks and reaches, read once at start from
// projectiles.json: the strikes' delays and radii, the bodies' and volumes' sizes, their particles.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "engine/render/ParticleLook.h"

namespace gravetap::config {

struct AOEShotSettings {
    float _invokeDelay = 0.0F;  ///< seconds between the shot and the strike
    float _returnDelay = 0.0F;  ///< seconds between the strike and the return to the pool
    float _radius = 0.0F;       ///< metres around the strike's point in which everything is struck
    std::vector<engine::ParticleLook> particles;  ///< played at the strike, in this order

    [[nodiscard]] static AOEShotSettings Read(const engine::ConfigReader& reader);
};

struct CharacterShotSettings {
    float radius = 0.0F;                          ///< metres, the body's trigger that meets the ground
    std::vector<engine::ParticleLook> particles;  ///< the trail, played while it flies

    [[nodiscard]] static CharacterShotSettings Read(const engine::ConfigReader& reader);
};

struct PuddleSettings {
    float radius = 0.0F;                          ///< metres of the grown volume that hands the damage over
    std::vector<engine::ParticleLook> particles;  ///< played while it lies on the road

    [[nodiscard]] static PuddleSettings Read(const engine::ConfigReader& reader);
};

struct ProjectilesConfig {
    AOEShotSettings acidAOE;  ///< the defenders' generic strikes …
    AOEShotSettings electroAOE;
    AOEShotSettings fireAOE;
    AOEShotSettings explosionAOE;
    AOEShotSettings handFire;  ///< … the Hand's …
    AOEShotSettings handElectro;
    AOEShotSettings handAcid;
    AOEShotSettings handExplosion;
    AOEShotSettings hedgehogEMP;  ///< … and the animals' own
    AOEShotSettings squirrelLaser;
    AOEShotSettings moleSpikes;
    CharacterShotSettings characterShot;
    CharacterShotSettings hedgehogGrenade;
    CharacterShotSettings moleRocket;
    PuddleSettings firePuddle;
    PuddleSettings acidPuddle;
    PuddleSettings acidLizardPuddle;

    static constexpr const char* FileName = "projectiles.json";

    /// Reads configFolder/projectiles.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static ProjectilesConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static ProjectilesConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
