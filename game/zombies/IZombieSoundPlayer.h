// What a zombie audio source asks of the sound service: whether a sound may start now, and to roar
// on the source's own voice. The sound controller implements it.
#pragma once

namespace gravetap::zombies {

class IZombieSoundPlayer {
public:
    virtual ~IZombieSoundPlayer() = default;
    [[nodiscard]] virtual bool CanPlaySound() const = 0;
    /// A roar clip on zombie source `source`.
    virtual void PlayZombieRoar(int source) = 0;

protected:
    IZombieSoundPlayer() = default;
    IZombieSoundPlayer(const IZombieSoundPlayer&) = default;
    IZombieSoundPlayer& operator=(const IZombieSoundPlayer&) = default;
};

}  // namespace gravetap::zombies
