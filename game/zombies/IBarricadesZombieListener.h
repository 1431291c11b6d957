// What the zombie collection tells the barricades: a zombie died and must be forgotten by them.
// The collection takes it as a pointer that may be null while the game has no barricades.
#pragma once

namespace gravetap::zombies {

class Zombie;
class ZombieController;

class IBarricadesZombieListener {
public:
    virtual ~IBarricadesZombieListener() = default;
    virtual void OnZombieDied(ZombieController& controller, Zombie& record) = 0;
};

}  // namespace gravetap::zombies
