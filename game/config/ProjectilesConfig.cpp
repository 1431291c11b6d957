// Every kind must be authored: a kind left out would strike nowhere or lie as a puddle of no size.
#include "game/config/ProjectilesConfig.h"

namespace gravetap::config {

// Builds the table of strikes, flying bodies and puddles from one JSON object in a single pass.
// Load opens the file, ProjectilesConfig::Read asks for one named child per kind, and each child
// goes to the Read of one of three shapes. Those check the numbers, pass the particle list on to
// ParticleLook::ReadAll and warn about their own leftover keys.
AOEShotSettings AOEShotSettings::Read(const engine::ConfigReader& reader) {
    AOEShotSettings settings;
    settings._invokeDelay = reader.ReadFloatAtLeast("_invokeDelay", 0.0F);
    // Counted from the strike, not from the shot: with an _invokeDelay of 0.5 and a _returnDelay
    // of 2, the object goes back 2.5 seconds after the shot. Zero is accepted for both.
    settings._returnDelay = reader.ReadFloatAtLeast("_returnDelay", 0.0F);
    settings._radius = reader.ReadFloatAtLeast("_radius", 0.0F);
    settings.particles = engine::ParticleLook::ReadAll(reader, "particles");
    reader.WarnUnreadKeys();
    return settings;
}

CharacterShotSettings CharacterShotSettings::Read(const engine::ConfigReader& reader) {
    CharacterShotSettings settings;
    settings.radius = reader.ReadFloatAtLeast("radius", 0.0F);
    settings.particles = engine::ParticleLook::ReadAll(reader, "particles");
    reader.WarnUnreadKeys();
    return settings;
}

PuddleSettings PuddleSettings::Read(const engine::ConfigReader& reader) {
    PuddleSettings settings;
    settings.radius = reader.ReadFloatAtLeast("radius", 0.0F);
    settings.particles = engine::ParticleLook::ReadAll(reader, "particles");
    reader.WarnUnreadKeys();
    return settings;
}

ProjectilesConfig ProjectilesConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

// A new kind needs a field in the struct, a line here with the same name as its JSON key, and an
// object in the file.
ProjectilesConfig ProjectilesConfig::Read(const engine::ConfigReader& reader) {
    ProjectilesConfig config;
    config.acidAOE = AOEShotSettings::Read(reader.Child("acidAOE"));
    config.electroAOE = AOEShotSettings::Read(reader.Child("electroAOE"));
    config.fireAOE = AOEShotSettings::Read(reader.Child("fireAOE"));
    config.explosionAOE = AOEShotSettings::Read(reader.Child("explosionAOE"));
    config.handFire = AOEShotSettings::Read(reader.Child("handFire"));
    config.handElectro = AOEShotSettings::Read(reader.Child("handElectro"));
    config.handAcid = AOEShotSettings::Read(reader.Child("handAcid"));
    config.handExplosion = AOEShotSettings::Read(reader.Child("handExplosion"));
    config.hedgehogEMP = AOEShotSettings::Read(reader.Child("hedgehogEMP"));
    config.squirrelLaser = AOEShotSettings::Read(reader.Child("squirrelLaser"));
    config.moleSpikes = AOEShotSettings::Read(reader.Child("moleSpikes"));
    config.characterShot = CharacterShotSettings::Read(reader.Child("characterShot"));
    config.hedgehogGrenade = CharacterShotSettings::Read(reader.Child("hedgehogGrenade"));
    config.moleRocket = CharacterShotSettings::Read(reader.Child("moleRocket"));
    config.firePuddle = PuddleSettings::Read(reader.Child("firePuddle"));
    config.acidPuddle = PuddleSettings::Read(reader.Child("acidPuddle"));
    config.acidLizardPuddle = PuddleSettings::Read(reader.Child("acidLizardPuddle"));
    // Covers the top level only, as every child has already warned for itself. It must follow the
    // last Child call, or kinds still to be read would be reported as unknown.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
