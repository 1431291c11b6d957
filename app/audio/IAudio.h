// The program's sound output: the game's sound device, plus loading clips, from files or from
// samples synthesized at start. The SDL_mixer backend plays them; the silent one only keeps the
// books, for runs without a sound device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "game/services/ISoundDevice.h"

namespace gravetap::app {

using services::VoiceHandle;

class IAudio : public services::ISoundDevice {
public:
    /// Which backend plays: "sdl_mixer (<driver>)" or "silent".
    [[nodiscard]] virtual std::string_view BackendName() const noexcept = 0;

    /// Loads (or replaces) a clip; false with a logged error when the file cannot be read.
    virtual bool LoadClip(std::string_view name, const std::filesystem::path& file) = 0;
    /// Loads (or replaces) a clip from 16-bit mono samples at `sampleRate` Hz; false with a logged
    /// error when the device cannot take them.
    virtual bool LoadClipSamples(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) = 0;
};

}  // namespace gravetap::app
