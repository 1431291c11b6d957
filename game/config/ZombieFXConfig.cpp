// Every kind must be authored: a kind left out would be a pool of effects that show nothing.
#include "game/config/ZombieFXConfig.h"

namespace gravetap::config {

// Fills the zombie effect settings from JSON through a table that pairs each key with the member
// it belongs to. Load opens the file and passes it to Read, which takes one child object per row
// and has ZombieFXSettings::Read parse it. A row missing from the 11 would leave an entry with an
// empty name and a null member pointer, so the size and the rows must change together.
const std::array<ZombieFXConfig::Field, 11> ZombieFXConfig::Fields{{
    {"zombieAcidFX", &ZombieFXConfig::zombieAcidFX},
    {"zombieElectroFX", &ZombieFXConfig::zombieElectroFX},
    {"zombieExplosionFX", &ZombieFXConfig::zombieExplosionFX},
    {"zombieFireFX", &ZombieFXConfig::zombieFireFX},
    {"zombieHitPilaFX", &ZombieFXConfig::zombieHitPilaFX},
    {"zombieStandartDeathFX", &ZombieFXConfig::zombieStandartDeathFX},
    {"zombieSuperWeaponFX", &ZombieFXConfig::zombieSuperWeaponFX},
    {"zombieAcidFountainDieFX", &ZombieFXConfig::zombieAcidFountainDieFX},
    {"zombieBodyExplosionDieFX", &ZombieFXConfig::zombieBodyExplosionDieFX},
    {"zombieFireAshDieFX", &ZombieFXConfig::zombieFireAshDieFX},
    {"zombieLaserAshDieFX", &ZombieFXConfig::zombieLaserAshDieFX},
}};

ZombieFXSettings ZombieFXSettings::Read(const engine::ConfigReader& reader) {
    ZombieFXSettings settings;
    settings._removeZombie = reader.ReadBool("_removeZombie");
    settings._playTime = reader.ReadFloatAtLeast("_playTime", 0.0F);
    settings.particles = engine::ParticleLook::ReadAll(reader, "particles");
    reader.WarnUnreadKeys();
    return settings;
}

ZombieFXConfig ZombieFXConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

ZombieFXConfig ZombieFXConfig::Read(const engine::ConfigReader& reader) {
    ZombieFXConfig config;
    for (const Field& field : Fields) {
        // The member pointer picks the target: the row named "zombieFireFX" assigns to
        // config.zombieFireFX.
        config.*field.settings = ZombieFXSettings::Read(reader.Child(field.name));
    }
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
