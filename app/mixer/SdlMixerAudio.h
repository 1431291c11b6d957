// Sound through SDL_mixer on an open audio device: one mixer channel per voice, the group's gain
// applied to the channel when it starts and whenever the group's volume changes.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/IAudio.h"
#include "app/audio/MixerGroups.h"

namespace gravetap::app {

class SdlMixerAudio final : public IAudio {
public:
    static constexpr int ChannelCount = 32;

    /// Opens the device with the audio driver SDL picks now (its hint decides); null with the
    /// reason in `error` when there is none. Starts and, on failure, stops SDL's audio subsystem.
    [[nodiscard]] static std::unique_ptr<SdlMixerAudio> Open(std::string& error);
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;
    ~SdlMixerAudio() override;

    [[nodiscard]] std::string_view BackendName() const noexcept override { return _name; }
    bool LoadClip(std::string_view name, const std::filesystem::path& file) override;
    bool LoadClipSamples(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) override;
    [[nodiscard]] bool HasClip(std::string_view name) const override;
    VoiceHandle PlayClip(std::string_view clipName, std::string_view group, bool loop = false) override;
    void Stop(VoiceHandle voice) override;
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const override;
    void SetGroupVolume(std::string_view group, float decibels) override;
    [[nodiscard]] float GroupVolume(std::string_view group) const override { return _groups.Volume(group); }

private:
    explicit SdlMixerAudio(std::string name);

    struct Clip {
        std::string name;
        Mix_Chunk* chunk;
    };
    struct Channel {
        std::uint32_t serial = 0;
        std::string group;
    };

    /// Takes ownership of the chunk, replacing a clip of the same name.
    void StoreClip(std::string_view name, Mix_Chunk* chunk);
    [[nodiscard]] bool IsCurrent(VoiceHandle voice) const noexcept;
    [[nodiscard]] int MixerVolume(std::string_view group) const noexcept;

    std::string _name;
    std::vector<Clip> _clips;
    std::array<Channel, ChannelCount> _channels{};
    std::uint32_t _nextSerial = 1;
    MixerGroups _groups;
};

}  // namespace gravetap::app
