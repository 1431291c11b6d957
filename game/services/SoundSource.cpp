// A stale handle is harmless to the device, so stopping never needs to ask first.
#include "game/services/SoundSource.h"

namespace gravetap::services {

void SoundSource::Play(std::string_view clip, bool loop) {
    if (_device == nullptr) {
        return;
    }
    _device->Stop(_voice);
    _voice = _device->PlayClip(clip, _group, loop);
}

void SoundSource::Stop() {
    if (_device != nullptr) {
        _device->Stop(_voice);
    }
    _voice = VoiceHandle{};
}

bool SoundSource::IsPlaying() const {
    return _device != nullptr && _device->IsPlaying(_voice);
}

}  // namespace gravetap::services
