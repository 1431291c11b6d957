// A group name appears once: two groups of one name could not be told apart by the mixer.
#include "game/services/SoundSettings.h"

#include <algorithm>

#include "engine/config/ConfigReader.h"
#include "game/services/ISoundDevice.h"

namespace gravetap::services {

// Fills the settings from one config object: the plain numbers first, then each mixerGroups entry
// through its own reader, with its name checked before it is appended in config order. An empty
// array leaves the group list empty.
SoundSettings SoundSettings::Read(const engine::ConfigReader& reader) {
    SoundSettings settings;
    settings.maxInvoke = reader.ReadIntAtLeast("maxInvoke", 1);
    settings.zombieCountToRoar = reader.ReadIntAtLeast("zombieCountToRoar", 1);
    settings.zombieSourceCooldownMin = reader.ReadFloatAtLeast("zombieSourceCooldownMin", 0.0F);
    // The minimum just read is the lower bound here, so it must be read first: with a minimum of
    // 2, the maximum starts at 2.
    settings.zombieSourceCooldownMax =
        reader.ReadFloatAtLeast("zombieSourceCooldownMax", settings.zombieSourceCooldownMin);
    settings.zombieSourceCount = reader.ReadIntAtLeast("zombieSourceCount", 0);
    const std::size_t count = reader.ArraySize("mixerGroups");
    for (std::size_t index = 0; index < count; ++index) {
        const engine::ConfigReader group = reader.Item("mixerGroups", index);
        MixerGroupSetting setting{group.ReadString("name"),
                                  group.ReadFloatInRange("decibels", ISoundDevice::SilenceDecibels, 20.0F)};
        if (setting.name.empty()) {
            group.Fail("name", "a mixer group needs a name");
        }
        // Compares only with groups already appended, so of two equal names the later entry is
        // reported.
        if (std::any_of(settings.mixerGroups.begin(), settings.mixerGroups.end(),
                        [&](const MixerGroupSetting& other) { return other.name == setting.name; })) {
            group.Fail("name", "a second group named \"" + setting.name + "\"");
        }
        // Has to follow the reads of both keys, or they would still count as unread.
        group.WarnUnreadKeys();
        settings.mixerGroups.push_back(std::move(setting));
    }
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::services
