// Audio for runs without a sound device (and for the headless runner): nothing is heard, nothing
// plays, but clips and group volumes are kept, so the game's calls behave as with a device.
#pragma once

#include <set>
#include <string>

#include "app/audio/IAudio.h"
#include "app/audio/MixerGroups.h"

namespace gravetap::app {

class SilentAudio final : public IAudio {
public:
    [[nodiscard]] std::string_view BackendName() const noexcept override { return "silent"; }
    /// Checks only that the file exists.
    bool LoadClip(std::string_view name, const std::filesystem::path& file) override;
    /// Always a stale handle: a silent voice has already ended.
    VoiceHandle PlayClip(std::string_view clipName, std::string_view group, bool loop = false) override;
    void Stop(VoiceHandle voice) override { static_cast<void>(voice); }
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const override;
    void SetGroupVolume(std::string_view group, float decibels) override {
        _groups.SetVolume(group, decibels);
    }
    [[nodiscard]] float GroupVolume(std::string_view group) const override { return _groups.Volume(group); }

    [[nodiscard]] bool HasClip(std::string_view name) const { return _clips.find(name) != _clips.end(); }

private:
    std::set<std::string, std::less<>> _clips;
    MixerGroups _groups;
};

}  // namespace gravetap::app
