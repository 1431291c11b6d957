// What the map tells the defenders' attack areas: a zombie died (forget it) and the road was
// cleared (forget them all). The areas join the map as the defenders are placed.
#pragma once

namespace gravetap::zombies {
class Zombie;
class ZombieController;
}  // namespace gravetap::zombies

namespace gravetap::world {

class IAttackAreaZombieListener {
public:
    virtual ~IAttackAreaZombieListener() = default;

    virtual void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) = 0;
    virtual void Reset() = 0;

protected:
    IAttackAreaZombieListener() = default;
    IAttackAreaZombieListener(const IAttackAreaZombieListener&) = default;
    IAttackAreaZombieListener& operator=(const IAttackAreaZombieListener&) = default;
};

}  // namespace gravetap::world
