// The silent backend: book-keeping only. A voice's slot is free again once its clip has run out.
#include "app/audio/SilentAudio.h"

#include "engine/logging/Log.h"
#include "engine/time/IClock.h"

namespace gravetap::app {

// Keeps the books of a sound output without playing anything. Loading stores a clip's length under
// its name, and PlayClip gives the first free voice an end time of now plus that length. Nothing
// needs ticking, because IsBusy compares the end with the clock whenever it is asked. A handle
// pairs a channel with a serial, so Stop and IsPlaying ignore a handle whose channel has since
// gone to another voice.
bool SilentAudio::LoadClip(std::string_view name, const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        engine::Log::Error("Audio: clip {} has no file {}", name, file.string());
        return false;
    }
    _clips.insert_or_assign(std::string(name), engine::TimeSpan::Zero());
    return true;
}

bool SilentAudio::LoadClipSamples(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) {
    if (sampleRate <= 0) {
        engine::Log::Error("Audio: clip {} has no sample rate", name);
        return false;
    }
    // 22050 samples at 44100 Hz last 0.5 s; the check above keeps the divisor positive.
    _clips.insert_or_assign(std::string(name), engine::TimeSpan::FromSeconds(static_cast<double>(samples.size()) /
                                                                              sampleRate));
    return true;
}

bool SilentAudio::IsBusy(const Voice& voice) const {
    // Serial 0 marks an empty slot. The comparison is strict, so a clip of zero length is over at
    // once unless it loops.
    return voice.serial != 0 && _clock != nullptr && (voice.loop || _clock->UtcNow() < voice.end);
}

VoiceHandle SilentAudio::PlayClip(std::string_view clipName, std::string_view group, bool loop) {
    static_cast<void>(group);
    const auto clip = _clips.find(clipName);
    if (clip == _clips.end()) {
        engine::Log::Warn("Audio: no clip named {}", clipName);
        return VoiceHandle{};
    }
    if (_clock == nullptr) {
        return VoiceHandle{};
    }
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        Voice& voice = _voices[channel];
        if (!IsBusy(voice)) {
            voice = Voice{_nextSerial++, _clock->UtcNow() + clip->second, loop};
            return VoiceHandle{static_cast<int>(channel), voice.serial};
        }
    }
    return VoiceHandle{};  // every voice busy: skipped, as a full mixer would
}

void SilentAudio::Stop(VoiceHandle voice) {
    if (IsPlaying(voice)) {
        // Clearing the slot sets its serial to 0, which frees it even for a looping voice.
        _voices[static_cast<std::size_t>(voice.channel)] = Voice{};
    }
}

bool SilentAudio::IsPlaying(VoiceHandle voice) const {
    return voice.channel >= 0 && voice.channel < VoiceCount && voice.serial != 0 &&
           _voices[static_cast<std::size_t>(voice.channel)].serial == voice.serial &&
           IsBusy(_voices[static_cast<std::size_t>(voice.channel)]);
}

}  // namespace gravetap::app
