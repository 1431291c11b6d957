// Reads the boost settings; a boost must not weaken the Hand to nothing.
#include "game/config/RockMusicSettings.h"

namespace gravetap::config {

engine::TimeSpan RockMusicSettings::Duration() const {
    return engine::TimeSpan::FromMinutes(_duration);
}

RockMusicSettings RockMusicSettings::Read(const engine::ConfigReader& reader) {
    RockMusicSettings settings;
    settings._duration = reader.ReadIntAtLeast("_duration", 0);
    settings.multiplier = reader.ReadIntAtLeast("multiplier", 1);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
