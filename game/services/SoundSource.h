// One audio source: plays one clip at a time in its mixer group; a new clip replaces the one
// playing. Without a device it never plays.
#pragma once

#include <string>
#include <string_view>

#include "game/services/ISoundDevice.h"

namespace gravetap::services {

class SoundSource {
public:
    /// The device (null: silent) must outlive the source.
    SoundSource(ISoundDevice* device, std::string group) : _device(device), _group(std::move(group)) {}

    void Play(std::string_view clip, bool loop = false);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] const std::string& Group() const noexcept { return _group; }

private:
    ISoundDevice* _device;
    std::string _group;
    VoiceHandle _voice;
};

}  // namespace gravetap::services
