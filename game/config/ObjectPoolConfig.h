// Sizes and templates of every pool of the game, read once at start from pools.json: the pools
// are made this big up front so that a normal wave never has to grow them.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/config/ConfigReader.h"
#include "game/config/PoolObject.h"

namespace gravetap::config {

struct ObjectPoolConfig {
    bool canGrow = true;                     ///< kept for the record; whether a pool grows is fixed per pool
    int animationObjectPoolInitialSize = 0;  ///< animation steps made at start
    int zombieModelPoolInitialSize = 0;      ///< zombie records made at start
    PoolObject zombieObject;         ///< zombie scene objects: the one fixed pool, so the most on the road
    PoolObject electroAOEObject;     ///< defenders' electro area attacks
    PoolObject acidAOEObject;        ///< defenders' acid area attacks
    PoolObject fireAOEObject;        ///< defenders' fire area attacks
    PoolObject explosionAOEObject;   ///< defenders' explosions
    PoolObject oneRicochet;          ///< the Hand's single ricochet spark
    PoolObject groupRicochet;        ///< the Panda's ricochet sparks
    PoolObject characterShotObject;  ///< thrown projectiles of the defenders
    PoolObject hedgehogGrenadeProjectile;  ///< the Hedgehog's grenades
    PoolObject fxMedal;                    ///< flying medals of a night
    PoolObject zombieAcidFX;               ///< zombie hit effects, one pool per kind …
    PoolObject zombieElectroFX;
    PoolObject zombieExplosionFX;
    PoolObject zombieFireFX;
    PoolObject zombieHitPilaFX;
    PoolObject zombieStandartDeathFX;  ///< … and zombie death effects
    PoolObject zombieSuperWeaponFX;
    PoolObject zombieAcidFountainDieFX;  ///< death effects that replace the body
    PoolObject zombieBodyExplosionDieFX;
    PoolObject zombieFireAshDieFX;
    PoolObject zombieLaserAshDieFX;
    PoolObject firePuddle;  ///< puddles left on the road
    PoolObject acidPuddle;
    PoolObject acidLizardPuddle;
    PoolObject handFire;  ///< the Hand's area effects
    PoolObject handExplosion;
    PoolObject handAcid;
    PoolObject handElectro;
    PoolObject HedgehogEMP;    ///< the Hedgehog's electro pulse
    PoolObject SquirrelLaser;  ///< the Squirrel's laser from the sky
    PoolObject MoleRocket;     ///< the Mole's rockets
    PoolObject MoleSpikes;     ///< the Mole's rain of spikes

    static constexpr const char* FileName = "pools.json";

    struct PoolObjectField {
        std::string_view name;
        PoolObject ObjectPoolConfig::*entry;
    };
    /// The pool entries in declared order, named as in the file.
    static const std::array<PoolObjectField, 32> PoolObjectFields;

    /// Reads configFolder/pools.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static ObjectPoolConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static ObjectPoolConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
