// Audio for runs without a sound device (and for the headless runner): nothing is heard, but clips
// and group volumes are kept, and with a clock a voice counts as playing for its clip's length, so
// the game's calls (and its cap on playing sources) behave as with a device.
#pragma once

#include <array>
#include <map>
#include <string>

#include "app/audio/IAudio.h"
#include "app/audio/MixerGroups.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace gravetap::engine {
class IClock;
}  // namespace gravetap::engine

namespace gravetap::app {

class SilentAudio final : public IAudio {
public:
    /// As many voices as the SDL_mixer backend has channels.
    static constexpr int VoiceCount = 32;

    /// Without a clock every voice has already ended when it starts.
    SilentAudio() = default;
    /// Voices last their clip's length on `clock`, looping ones until stopped; the clock must
    /// outlive the audio.
    explicit SilentAudio(const engine::IClock& clock) noexcept : _clock(&clock) {}

    [[nodiscard]] std::string_view BackendName() const noexcept override { return "silent"; }
    /// Checks only that the file exists; such a clip has no length.
    bool LoadClip(std::string_view name, const std::filesystem::path& file) override;
    bool LoadClipSamples(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) override;
    [[nodiscard]] bool HasClip(std::string_view name) const override { return _clips.find(name) != _clips.end(); }
    VoiceHandle PlayClip(std::string_view clipName, std::string_view group, bool loop = false) override;
    void Stop(VoiceHandle voice) override;
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const override;
    void SetGroupVolume(std::string_view group, float decibels) override {
        _groups.SetVolume(group, decibels);
    }
    [[nodiscard]] float GroupVolume(std::string_view group) const override { return _groups.Volume(group); }

private:
    struct Voice {
        std::uint32_t serial = 0;
        engine::DateTime end;
        bool loop = false;
    };

    [[nodiscard]] bool IsBusy(const Voice& voice) const;

    const engine::IClock* _clock = nullptr;
    std::map<std::string, engine::TimeSpan, std::less<>> _clips;
    std::array<Voice, VoiceCount> _voices{};
    std::uint32_t _nextSerial = 1;
    MixerGroups _groups;
};

}  // namespace gravetap::app
