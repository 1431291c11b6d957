// Reads pools.json: the two plain sizes, then every pool entry in declared order.
#include "game/config/ObjectPoolConfig.h"

namespace gravetap::config {

// Reads the pool settings with the help of a table that pairs each key of the file with a pointer
// to the member it fills. Read handles the plain values by name and then walks the table, so the
// pools need no line of their own there. A new pool takes a member in the header, an entry here
// and a larger array size in both places. A size raised without an entry would leave a null member
// pointer at the end, which Read must not follow.
const std::array<ObjectPoolConfig::PoolObjectField, 32> ObjectPoolConfig::PoolObjectFields{{
    {"zombieObject", &ObjectPoolConfig::zombieObject},
    {"electroAOEObject", &ObjectPoolConfig::electroAOEObject},
    {"acidAOEObject", &ObjectPoolConfig::acidAOEObject},
    {"fireAOEObject", &ObjectPoolConfig::fireAOEObject},
    {"explosionAOEObject", &ObjectPoolConfig::explosionAOEObject},
    {"oneRicochet", &ObjectPoolConfig::oneRicochet},
    {"groupRicochet", &ObjectPoolConfig::groupRicochet},
    {"characterShotObject", &ObjectPoolConfig::characterShotObject},
    {"hedgehogGrenadeProjectile", &ObjectPoolConfig::hedgehogGrenadeProjectile},
    {"fxMedal", &ObjectPoolConfig::fxMedal},
    {"zombieAcidFX", &ObjectPoolConfig::zombieAcidFX},
    {"zombieElectroFX", &ObjectPoolConfig::zombieElectroFX},
    {"zombieExplosionFX", &ObjectPoolConfig::zombieExplosionFX},
    {"zombieFireFX", &ObjectPoolConfig::zombieFireFX},
    {"zombieHitPilaFX", &ObjectPoolConfig::zombieHitPilaFX},
    {"zombieStandartDeathFX", &ObjectPoolConfig::zombieStandartDeathFX},
    {"zombieSuperWeaponFX", &ObjectPoolConfig::zombieSuperWeaponFX},
    {"zombieAcidFountainDieFX", &ObjectPoolConfig::zombieAcidFountainDieFX},
    {"zombieBodyExplosionDieFX", &ObjectPoolConfig::zombieBodyExplosionDieFX},
    {"zombieFireAshDieFX", &ObjectPoolConfig::zombieFireAshDieFX},
    {"zombieLaserAshDieFX", &ObjectPoolConfig::zombieLaserAshDieFX},
    {"firePuddle", &ObjectPoolConfig::firePuddle},
    {"acidPuddle", &ObjectPoolConfig::acidPuddle},
    {"acidLizardPuddle", &ObjectPoolConfig::acidLizardPuddle},
    {"handFire", &ObjectPoolConfig::handFire},
    {"handExplosion", &ObjectPoolConfig::handExplosion},
    {"handAcid", &ObjectPoolConfig::handAcid},
    {"handElectro", &ObjectPoolConfig::handElectro},
    {"HedgehogEMP", &ObjectPoolConfig::HedgehogEMP},
    {"SquirrelLaser", &ObjectPoolConfig::SquirrelLaser},
    {"MoleRocket", &ObjectPoolConfig::MoleRocket},
    {"MoleSpikes", &ObjectPoolConfig::MoleSpikes},
}};

ObjectPoolConfig ObjectPoolConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

ObjectPoolConfig ObjectPoolConfig::Read(const engine::ConfigReader& reader) {
    ObjectPoolConfig config;
    config.canGrow = reader.ReadBool("canGrow");
    // Both plain sizes share the upper limit PoolObject::MaxCount, and 0 is accepted, meaning
    // nothing is made at start.
    config.animationObjectPoolInitialSize =
        reader.ReadIntInRange("animationObjectPoolInitialSize", 0, PoolObject::MaxCount);
    config.zombieModelPoolInitialSize = reader.ReadIntInRange("zombieModelPoolInitialSize", 0, PoolObject::MaxCount);
    for (const PoolObjectField& field : PoolObjectFields) {
        // The member access binds before the .* operator, so this reads as config.*(field.entry):
        // for the entry named "moleRocket" style keys, the spelling in the table, capitals
        // included, is what is looked up.
        config.*field.entry = PoolObject::Read(reader.Child(field.name));
    }
    // Follows the loop because the pool keys count as read only after the table has been walked.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
