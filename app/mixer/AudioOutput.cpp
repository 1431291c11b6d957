// Each failed attempt is logged once, with SDL's reason, and the next one tried.
#include "app/mixer/AudioOutput.h"

#include <SDL.h>

#include <string>

#include "app/audio/SilentAudio.h"
#include "app/mixer/SdlMixerAudio.h"
#include "engine/logging/Log.h"

namespace gravetap::app {

std::unique_ptr<IAudio> OpenAudioOutput() {
    std::string error;
    if (auto audio = SdlMixerAudio::Open(error)) {
        return audio;
    }
    engine::Log::Warn("Audio: no sound device ({}), trying SDL's dummy driver", error);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (auto audio = SdlMixerAudio::Open(error)) {
        return audio;
    }
    engine::Log::Warn("Audio: the dummy driver failed too ({}); the game runs silent", error);
    return std::make_unique<SilentAudio>();
}

}  // namespace gravetap::app
