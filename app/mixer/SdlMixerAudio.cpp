// A voice is a channel plus the serial it was started with, so a handle kept after its clip ended
// cannot stop the next clip that happens to get the same channel.
#include "app/mixer/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/audio/WaveBytes.h"
#include "engine/logging/Log.h"

namespace gravetap::app {

// Clips are held by name as loaded chunks, and playing one puts it on a mixer channel whose entry
// in _channels records the serial and group it started with. Stop and IsPlaying compare that
// serial with the handle's through IsCurrent, while SetGroupVolume walks the same entries to find
// a group's voices. An instance comes only from Open, because the destructor closes the device and
// the audio subsystem that Open started.
std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Stereo, with a buffer of 1024 sample frames. The subsystem is already running here, so a
    // failure has to stop it again, after the reason has been copied.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels; its count has to match ChannelCount, which sizes _channels
    // and bounds the loops over it.
    Mix_AllocateChannels(ChannelCount);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<SdlMixerAudio>(
        new SdlMixerAudio(std::string("sdl_mixer (") + (driver != nullptr ? driver : "unknown") + ")"));
}

SdlMixerAudio::SdlMixerAudio(std::string name) : _name(std::move(name)) {}

SdlMixerAudio::~SdlMixerAudio() {
    // -1 halts every channel, so that none still reads a chunk when the loop below frees it.
    Mix_HaltChannel(-1);
    for (const Clip& clip : _clips) {
        Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::LoadClip(std::string_view name, const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        engine::Log::Error("Audio: cannot load clip {} from {}: {}", name, file.string(), Mix_GetError());
        return false;
    }
    StoreClip(name, chunk);
    return true;
}

// Wrapped as a WAV in memory, so that SDL_mixer converts the samples to the device's format itself.
bool SdlMixerAudio::LoadClipSamples(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) {
    const std::vector<std::uint8_t> wave = WaveBytes(samples, sampleRate);
    // The 1 makes SDL_mixer close the memory stream itself. The stream only views `wave`, which
    // may go at the end of this call because the loaded chunk has its own converted samples.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (chunk == nullptr) {
        engine::Log::Error("Audio: cannot take the samples of clip {}: {}", name, Mix_GetError());
        return false;
    }
    StoreClip(name, chunk);
    return true;
}

bool SdlMixerAudio::HasClip(std::string_view name) const {
    return std::any_of(_clips.begin(), _clips.end(), [&](const Clip& clip) { return clip.name == name; });
}

void SdlMixerAudio::StoreClip(std::string_view name, Mix_Chunk* chunk) {
    for (Clip& clip : _clips) {
        if (clip.name == name) {
            // Channels still playing the old sound must let go of it before it is freed.
            for (int channel = 0; channel < ChannelCount; ++channel) {
                if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip.chunk) {
                    Mix_HaltChannel(channel);
                }
            }
            Mix_FreeChunk(clip.chunk);
            clip.chunk = chunk;
            return;
        }
    }
    _clips.push_back(Clip{std::string(name), chunk});
}

int SdlMixerAudio::MixerVolume(std::string_view group) const noexcept {
    const float gain = std::min(_groups.LinearGain(group), 1.0F);  // the mixer cannot amplify
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64, and 1.0 or more gives 128.
    return static_cast<int>(std::lround(gain * static_cast<float>(MIX_MAX_VOLUME)));
}

VoiceHandle SdlMixerAudio::PlayClip(std::string_view clipName, std::string_view group, bool loop) {
    const auto clip =
        std::find_if(_clips.begin(), _clips.end(), [&](const Clip& each) { return each.name == clipName; });
    if (clip == _clips.end()) {
        engine::Log::Warn("Audio: no clip named {}", clipName);
        return VoiceHandle{};
    }
    // The first -1 takes any free channel; as the loop count, -1 repeats until halted and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) {
        return VoiceHandle{};  // every voice busy: the sound is skipped, as a full mixer would
    }
    // A channel keeps the volume of its previous voice, so each start sets it anew.
    Mix_Volume(channel, MixerVolume(group));
    Channel& state = _channels[static_cast<std::size_t>(channel)];
    // Overwriting the serial is what makes handles to the channel's earlier voice stale.
    state.serial = _nextSerial++;
    state.group.assign(group);
    return VoiceHandle{channel, state.serial};
}

bool SdlMixerAudio::IsCurrent(VoiceHandle voice) const noexcept {
    // The range check comes first because it guards the index. If channel 3 went from serial 7 to
    // serial 12, the handle {3, 7} no longer matches.
    return voice.channel >= 0 && voice.channel < ChannelCount && voice.serial != 0 &&
           _channels[static_cast<std::size_t>(voice.channel)].serial == voice.serial;
}

void SdlMixerAudio::Stop(VoiceHandle voice) {
    if (IsCurrent(voice)) {
        Mix_HaltChannel(voice.channel);
    }
}

bool SdlMixerAudio::IsPlaying(VoiceHandle voice) const {
    // A clip that ended by itself still matches its serial until the channel is reused, so the
    // mixer has to be asked as well.
    return IsCurrent(voice) && Mix_Playing(voice.channel) != 0;
}

void SdlMixerAudio::SetGroupVolume(std::string_view group, float decibels) {
    _groups.SetVolume(group, decibels);
    const int volume = MixerVolume(group);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // A channel keeps its group name after its clip has ended, hence the second test. Voices
        // started later get the new volume in PlayClip.
        if (_channels[static_cast<std::size_t>(channel)].group == group && Mix_Playing(channel) != 0) {
            Mix_Volume(channel, volume);
        }
    }
}

}  // namespace gravetap::app
