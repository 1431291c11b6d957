// A refused roar keeps the cooldown at or below zero, so the source asks again at the next pass.
#include "game/zombies/ZombieAudioSource.h"

#include "engine/random/IRandom.h"
#include "game/zombies/IZombieSoundPlayer.h"

namespace gravetap::zombies {

ZombieAudioSource::ZombieAudioSource(int source, float cooldownMin, float cooldownMax, engine::IRandom& random)
    : _random(random), _source(source), _cooldownMin(cooldownMin), _cooldownMax(cooldownMax) {
    DrawCooldown();
}

bool ZombieAudioSource::TryPlaySound() {
    if (_cooldown > 0.0F) {
        _cooldown -= 1.0F;
        return false;
    }
    if (_controller == nullptr || !_controller->CanPlaySound()) {
        return false;
    }
    _controller->PlayZombieRoar(_source);
    DrawCooldown();
    return true;
}

void ZombieAudioSource::DrawCooldown() {
    _cooldown = _random.Range(_cooldownMin, _cooldownMax);
}

}  // namespace gravetap::zombies
