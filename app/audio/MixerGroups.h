// The mixer's groups and their volumes in decibels, shared by both audio backends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gravetap::app {

class MixerGroups {
public:
    static constexpr float MaxDecibels = 20.0F;

    /// Clamped to [IAudio::SilenceDecibels, MaxDecibels]; NaN counts as silence.
    void SetVolume(std::string_view group, float decibels);
    [[nodiscard]] float Volume(std::string_view group) const noexcept;
    /// The gain a voice of the group plays at, 0 for silence, 1 at 0 dB.
    [[nodiscard]] float LinearGain(std::string_view group) const noexcept;

private:
    struct Group {
        std::string name;
        float decibels;
    };
    std::vector<Group> _groups;
};

}  // namespace gravetap::app
