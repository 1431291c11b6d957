// The silent backend: book-keeping only.
#include "app/audio/SilentAudio.h"

#include "engine/logging/Log.h"

namespace gravetap::app {

bool SilentAudio::LoadClip(std::string_view name, const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined is refused
    // just like a missing file.
    if (!std::filesystem::is_regular_file(file, error)) {
        engine::Log::Error("Audio: clip {} has no file {}", name, file.string());
        return false;
    }
    // Loading a name again changes nothing, as the set keeps one entry.
    _clips.emplace(name);
    return true;
}

VoiceHandle SilentAudio::PlayClip(std::string_view clipName, std::string_view group, bool loop) {
    static_cast<void>(group);
    static_cast<void>(loop);
    if (!HasClip(clipName)) {
        engine::Log::Warn("Audio: no clip named {}", clipName);
    }
    // Known and unknown clips return the same default handle; only the log tells them apart.
    return VoiceHandle{};
}

bool SilentAudio::IsPlaying(VoiceHandle voice) const {
    static_cast<void>(voice);
    return false;
}

}  // namespace gravetap::app
