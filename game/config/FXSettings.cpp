// Reads the effect settings; times and sizes cannot be negative.
#include "game/config/FXSettings.h"

namespace gravetap::config {

// Fills the effect settings from a reader and offers the Hand's ricochet pause as a TimeSpan,
// converted from the authored seconds on each call.
engine::TimeSpan FXSettings::HandRicochetCooldown() const {
    return engine::TimeSpan::FromSeconds(handRicochetCooldown);
}

FXSettings FXSettings::Read(const engine::ConfigReader& reader) {
    FXSettings settings;
    settings.flyTime = reader.ReadFloatAtLeast("flyTime", 0.0F);
    settings.medalsSpawnR = reader.ReadFloatAtLeast("medalsSpawnR", 0.0F);
    settings.medalsDelay = reader.ReadFloatAtLeast("medalsDelay", 0.0F);
    settings.handRicochetCooldown = reader.ReadFloatAtLeast("handRicochetCooldown", 0.0F);
    // Zero passes this bound too, although the field's default is 1, the scale that leaves a
    // button's size unchanged.
    settings.buttonClickScale = reader.ReadFloatAtLeast("buttonClickScale", 0.0F);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
