// Reads zombies.json record by record and refuses what the game cannot run with: speeds out of
// order, a capsule that is not one, forces that push the wrong way, a custom wave naming a type
// that has no settings.
#include "game/config/ZombieConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/config/ConfigVectors.h"
#include "engine/logging/Log.h"

namespace gravetap::config {

namespace {

using engine::ConfigReader;
using shared::ZombieType;

// Builds the zombie configuration and answers lookups on it. Load opens the file and hands over to
// Read, which passes each section or list item to a helper that reads and checks it. Zombie
// entries are read before custom waves, because a wave is checked against them through
// GetZombieSettings. Both lookups scan from the front, so the earlier of two matching entries
// wins. ReadPositive serves the sizes and scales that may not be zero; its negated comparison also
// refuses NaN, for which every ordering test is false.
float ReadPositive(const ConfigReader& reader, std::string_view key) {
    const float value = reader.ReadFloat(key);
    if (!(value > 0.0F)) {
        reader.Fail(key, fmt::format("must be above 0, found {}", value));
    }
    return value;
}

ZombieMeshSettings ReadMesh(const ConfigReader& reader) {
    ZombieMeshSettings mesh;
    mesh.radius = ReadPositive(reader, "radius");
    mesh.height = reader.ReadFloat("height");
    // The two round caps of a capsule take up one radius each, so a radius of 0.5 needs a height
    // of at least 1.0; at exactly 1.0 the shape is a sphere. The radius is read first because this
    // limit depends on it.
    if (mesh.height < 2.0F * mesh.radius) {
        reader.Fail("height", fmt::format("must be at least twice the radius ({}), found {}",
                                          2.0F * mesh.radius, mesh.height));
    }
    reader.WarnUnreadKeys();
    return mesh;
}

ZombieSettings ReadZombieSettings(const ConfigReader& reader) {
    ZombieSettings settings;
    settings.isBoss = reader.ReadBool("isBoss");
    settings._zombieType = reader.ReadEnum<ZombieType>("_zombieType");
    if (settings._zombieType == ZombieType::Unknown) {
        reader.Fail("_zombieType", "must name a zombie type, found \"Unknown\"");
    }
    settings.minSpeed = reader.ReadFloatAtLeast("minSpeed", 0.0F);
    settings.maxSpeed = reader.ReadFloat("maxSpeed");
    // This also keeps maxSpeed from being negative, since minSpeed is already at least 0. Equal
    // values pass and leave the type a single speed.
    if (settings.maxSpeed < settings.minSpeed) {
        reader.Fail("maxSpeed", fmt::format("must not be less than minSpeed ({}), found {}",
                                            settings.minSpeed, settings.maxSpeed));
    }
    // The mesh is a nested object with its own reader, so ReadMesh reports that object's unread
    // keys and the call at the end of this method covers this level.
    settings.mesh = ReadMesh(reader.Child("mesh"));
    settings.aliveMaterial = engine::ReadColour(reader, "aliveMaterial");
    settings.deadMaterial = engine::ReadColour(reader, "deadMaterial");
    settings.ashDieMaterial = engine::ReadColour(reader, "ashDieMaterial");
    settings.scale = engine::ReadPositiveVector3(reader, "scale");
    reader.WarnUnreadKeys();
    return settings;
}

ZombieMiscSettings ReadMiscSettings(const ConfigReader& reader) {
    ZombieMiscSettings settings;
    settings.spawnOverlapSphereRadius = reader.ReadFloatAtLeast("spawnOverlapSphereRadius", 0.0F);
    settings.zombieFxScale = ReadPositive(reader, "zombieFxScale");
    settings.zombieFxBossScale = ReadPositive(reader, "zombieFxBossScale");
    reader.WarnUnreadKeys();
    return settings;
}

// The float values may be 0, while the two integers start at 1. No value has an upper limit here.
ZombiePhysicsSettings ReadPhysicsSettings(const ConfigReader& reader) {
    ZombiePhysicsSettings settings;
    settings.timeToForcePhysics = reader.ReadIntAtLeast("timeToForcePhysics", 1);
    settings.handExplosionFlyForce = reader.ReadFloatAtLeast("handExplosionFlyForce", 0.0F);
    settings.afterFlyJumpForce = reader.ReadFloatAtLeast("afterFlyJumpForce", 0.0F);
    settings.afterFlyJumpRotationLength = reader.ReadFloatAtLeast("afterFlyJumpRotationLength", 0.0F);
    settings.bossSpeedMultiplier = reader.ReadIntAtLeast("bossSpeedMultiplier", 1);
    settings.knockbackImpulse = reader.ReadFloatAtLeast("knockbackImpulse", 0.0F);
    settings.jumpImpulse = reader.ReadFloatAtLeast("jumpImpulse", 0.0F);
    settings.saltoJumpHeight = reader.ReadFloatAtLeast("saltoJumpHeight", 0.0F);
    settings.saltoRotation = reader.ReadFloatAtLeast("saltoRotation", 0.0F);
    settings.saltoJumpImpulse = reader.ReadFloatAtLeast("saltoJumpImpulse", 0.0F);
    reader.WarnUnreadKeys();
    return settings;
}

// Checks the record only by itself. Whether its zombie type has settings is left to
// CheckCustomWaveType, which needs the finished list of zombie entries.
CustomWaveSettings ReadCustomWave(const ConfigReader& reader) {
    CustomWaveSettings settings;
    settings.waveNumber = reader.ReadIntAtLeast("waveNumber", 1);
    settings.waveEvent = reader.ReadEnum<ZombieWaveEvent>("waveEvent");
    settings.zombieType = reader.ReadEnum<ZombieType>("zombieType");
    reader.WarnUnreadKeys();
    return settings;
}

/// Unlocked and forced types are spawned as ordinary zombies: without their settings the spawner
/// would stall on the first such record.
void CheckCustomWaveType(const ConfigReader& item, const CustomWaveSettings& wave,
                         const ZombieConfig& config) {
    // Records with another event pass whatever type they carry.
    const bool namesSpawnedType = wave.waveEvent == ZombieWaveEvent::UnlockAddZombieType ||
                                  wave.waveEvent == ZombieWaveEvent::CustomWave;
    // The false asks for the ordinary entry, so a type listed only with isBoss set to true is
    // still refused.
    if (namesSpawnedType && config.GetZombieSettings(wave.zombieType, false) == nullptr) {
        item.Fail("zombieType", fmt::format("{} has no ordinary entry in _zombieSettings",
                                            engine::EnumName(wave.zombieType)));
    }
}

}  // namespace

ZombieConfig ZombieConfig::Load(const std::filesystem::path& file) {
    return Read(ConfigReader::FromFile(file));
}

ZombieConfig ZombieConfig::Read(const ConfigReader& reader) {
    ZombieConfig config;
    config.zombieResistDamagePercent = reader.ReadIntAtLeast("zombieResistDamagePercent", 0);
    if (config.zombieResistDamagePercent > 100) {
        // A resisted hit must not hurt more than a matching one.
        reader.Fail("zombieResistDamagePercent",
                    fmt::format("must be at most 100, found {}", config.zombieResistDamagePercent));
    }
    config.miscSettings = ReadMiscSettings(reader.Child("miscSettings"));
    const std::size_t settingsCount = reader.ArraySize("_zombieSettings");
    config._zombieSettings.reserve(settingsCount);
    for (std::size_t i = 0; i < settingsCount; ++i) {
        // The item's reader is kept in a variable because the warning below needs its path as well
        // as its fields.
        const ConfigReader item = reader.Item("_zombieSettings", i);
        const ZombieSettings settings = ReadZombieSettings(item);
        // Must run before the push, or each entry would find itself and be called a duplicate. The
        // key is the pair, so one ordinary and one boss entry of the same type raise no warning. A
        // real duplicate is still stored: AllZombieSettings shows it, but GetZombieSettings stops
        // at the earlier one.
        if (config.GetZombieSettings(settings._zombieType, settings.isBoss) != nullptr) {
            engine::Log::Warn("{}: {}: a second entry for {} (boss {}); only the first counts",
                              reader.FileName(), item.Path(), engine::EnumName(settings._zombieType),
                              settings.isBoss);
        }
        config._zombieSettings.push_back(settings);
    }
    config.physics = ReadPhysicsSettings(reader.Child("physics"));
    const std::size_t waveCount = reader.ArraySize("_customWaveSettings");
    config._customWaveSettings.reserve(waveCount);
    for (std::size_t i = 0; i < waveCount; ++i) {
        const ConfigReader item = reader.Item("_customWaveSettings", i);
        const CustomWaveSettings wave = ReadCustomWave(item);
        // Relies on _zombieSettings being complete by now; if the waves were read first, valid
        // types would be refused. It also runs ahead of the duplicate test, so a repeated wave
        // with a bad type fails even though its first entry would be the one used.
        CheckCustomWaveType(item, wave, config);
        // As with the zombie entries, the lookup comes before the push so that a record is
        // compared only with earlier ones.
        if (config.IsCustomWave(wave.waveNumber)) {
            engine::Log::Warn("{}: {}: a second entry for wave {}; only the first counts", reader.FileName(),
                              item.Path(), wave.waveNumber);
        }
        config._customWaveSettings.push_back(wave);
    }
    reader.WarnUnreadKeys();
    return config;
}

// Type and boss flag must both match, with no fallback: asking for the boss of a type that has
// only an ordinary entry gives null. The result points into this object's vector, so the caller
// does not own it and must not keep it beyond the configuration's life.
const ZombieSettings* ZombieConfig::GetZombieSettings(ZombieType type, bool isBoss) const noexcept {
    const auto found = std::find_if(_zombieSettings.begin(), _zombieSettings.end(),
                                    [type, isBoss](const ZombieSettings& settings) {
                                        return settings._zombieType == type && settings.isBoss == isBoss;
                                    });
    return found == _zombieSettings.end() ? nullptr : &*found;
}

bool ZombieConfig::IsCustomWave(int waveNumber) const noexcept {
    return GetCustomWaveSettings(waveNumber) != nullptr;
}

// The pointer leads into _customWaveSettings. AddCustomWave may reallocate that vector and
// ClearCustomWaves empties it, so look the wave up again after either call.
const CustomWaveSettings* ZombieConfig::GetCustomWaveSettings(int waveNumber) const noexcept {
    const auto found =
        std::find_if(_customWaveSettings.begin(), _customWaveSettings.end(),
                     [waveNumber](const CustomWaveSettings& wave) { return wave.waveNumber == waveNumber; });
    return found == _customWaveSettings.end() ? nullptr : &*found;
}

}  // namespace gravetap::config
