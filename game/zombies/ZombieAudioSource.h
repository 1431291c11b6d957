// One voice of the zombie soundscape: after each roar it rests a random number of passes of the
// roar routine, counting them down one per call.
#pragma once

namespace gravetap::engine {
class IRandom;
}  // namespace gravetap::engine

namespace gravetap::zombies {

class IZombieSoundPlayer;

class ZombieAudioSource {
public:
    /// Draws the first cooldown, uniform in [cooldownMin, cooldownMax]; `random` must outlive it.
    ZombieAudioSource(int source, float cooldownMin, float cooldownMax, engine::IRandom& random);

    /// The sound service this source plays through; it must outlive the source.
    void UpdateInfo(IZombieSoundPlayer& controller) noexcept { _controller = &controller; }

    /// Still cooling down: one pass less, false. Otherwise roars if the service allows a sound (and
    /// draws a new cooldown), answering whether it did.
    bool TryPlaySound();

    [[nodiscard]] float Cooldown() const noexcept { return _cooldown; }

private:
    void DrawCooldown();

    IZombieSoundPlayer* _controller = nullptr;
    engine::IRandom& _random;
    int _source;
    float _cooldownMin;
    float _cooldownMax;
    float _cooldown = 0.0F;
};

}  // namespace gravetap::zombies
