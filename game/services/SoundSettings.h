// The sound controller's numbers and the mixer's groups with their authored levels.
#pragma once

#include <string>
#include <vector>

namespace gravetap::engine {
class ConfigReader;
}  // namespace gravetap::engine

namespace gravetap::services {

struct MixerGroupSetting {
    std::string name;
    float decibels = 0.0F;  ///< the group's authored level, -80 (silent) to +20
};

struct SoundSettings {
    int maxInvoke = 6;                      ///< sources that may play at once before new sounds are refused
    int zombieCountToRoar = 10;             ///< zombies on the road per roar a second
    float zombieSourceCooldownMin = 2.0F;   ///< a zombie source's cooldown, in passes of the roar routine
    float zombieSourceCooldownMax = 6.0F;
    int zombieSourceCount = 6;              ///< sources of the zombie soundscape
    std::vector<MixerGroupSetting> mixerGroups;

    [[nodiscard]] static SoundSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::services
