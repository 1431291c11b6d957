// A handful of groups at most, so a list beats a map.
#include "app/audio/MixerGroups.h"

#include <algorithm>
#include <cmath>

#include "app/audio/IAudio.h"

namespace gravetap::app {

void MixerGroups::SetVolume(std::string_view group, float decibels) {
    // NaN is caught first because its comparisons are all false, so std::clamp would pass it
    // through.
    const float clamped = std::isnan(decibels) ? IAudio::SilenceDecibels
                                               : std::clamp(decibels, IAudio::SilenceDecibels, MaxDecibels);
    for (Group& existing : _groups) {
        if (existing.name == group) {
            existing.decibels = clamped;
            return;
        }
    }
    _groups.push_back(Group{std::string(group), clamped});
}

// A group that was never set reads as 0 dB and is not added to the list.
float MixerGroups::Volume(std::string_view group) const noexcept {
    for (const Group& existing : _groups) {
        if (existing.name == group) {
            return existing.decibels;
        }
    }
    return IAudio::UnityDecibels;
}

float MixerGroups::LinearGain(std::string_view group) const noexcept {
    const float decibels = Volume(group);
    if (decibels <= IAudio::SilenceDecibels) {
        return 0.0F;
    }
    // Twenty decibels are a factor of ten: +20 gives 10, -20 gives 0.1. Without the cut-off above,
    // -80 would give 0.0001 instead of true silence.
    return std::pow(10.0F, decibels / 20.0F);
}

}  // namespace gravetap::app
