// What the sound controller plays through: clips by name on voices, each voice in a mixer group
// whose volume is set in decibels. The program gives the device (or none, and the game is silent).
#pragma once

#include <cstdint>
#include <string_view>

namespace gravetap::services {

/// One playing clip; stale once the clip has ended or was stopped, so old handles are harmless.
struct VoiceHandle {
    int channel = -1;
    std::uint32_t serial = 0;

    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

class ISoundDevice {
public:
    /// Volume of a group nobody has set.
    static constexpr float UnityDecibels = 0.0F;
    /// At or below this a group is silent.
    static constexpr float SilenceDecibels = -80.0F;

    virtual ~ISoundDevice() = default;

    [[nodiscard]] virtual bool HasClip(std::string_view name) const = 0;
    /// Plays the clip in the group; a stale handle when the clip is unknown or no voice is free.
    virtual VoiceHandle PlayClip(std::string_view clipName, std::string_view group, bool loop = false) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceHandle voice) const = 0;

    /// Groups come into being when first named. Values are clamped to [SilenceDecibels, +20].
    virtual void SetGroupVolume(std::string_view group, float decibels) = 0;
    [[nodiscard]] virtual float GroupVolume(std::string_view group) const = 0;

protected:
    ISoundDevice() = default;
    ISoundDevice(const ISoundDevice&) = default;
    ISoundDevice& operator=(const ISoundDevice&) = default;
};

}  // namespace gravetap::services
