// A burst without particles would return to its pool unseen, so each needs at least one look.
#include "game/fx/FXConfig.h"

#include "engine/config/ConfigReader.h"

namespace gravetap::fx {

namespace {

// Reads the looks of the ricochet bursts and the flying medal, checking each value as it is read.
// FXConfig::Load opens the file and Read calls ReadRicochet for both burst kinds before the medal
// fields. The minimum return time of 0.01 keeps it above zero.
RicochetLook ReadRicochet(const engine::ConfigReader& reader) {
    RicochetLook look;
    look.returnTime = reader.ReadFloatAtLeast("returnTime", 0.01F);
    look.particles = engine::ParticleLook::ReadAll(reader, "particles");
    if (look.particles.empty()) {
        reader.Fail("particles", "needs at least one particle look");
    }
    reader.WarnUnreadKeys();
    return look;
}

}  // namespace

FXConfig FXConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

FXConfig FXConfig::Read(const engine::ConfigReader& reader) {
    FXConfig config;
    config.oneRicochet = ReadRicochet(reader.Child("oneRicochet"));
    config.groupRicochet = ReadRicochet(reader.Child("groupRicochet"));
    config.medalSprite = reader.ReadString("medalSprite");
    if (config.medalSprite.empty()) {
        reader.Fail("medalSprite", "a sprite name must not be empty");
    }
    config.medalSize = reader.ReadFloatAtLeast("medalSize", 1.0F);
    // Zero is allowed: every medal then starts exactly at the spawn point. At 100, a medalsSpawnR
    // of 1.5 gives a circle of 150 canvas units.
    config.spawnRadiusScale = reader.ReadFloatAtLeast("spawnRadiusScale", 0.0F);
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::fx
