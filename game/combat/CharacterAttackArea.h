// The trigger volume in which a defender finds its targets: the living zombies and bosses inside,
// each once, in the order they came in. While zombies hit the barricades only those count.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/IAttackAreaZombieListener.h"

namespace gravetap::engine {
class Collider;
class IRandom;
}  // namespace gravetap::engine
namespace gravetap::zombies {
class Zombie;
class ZombieController;
}  // namespace gravetap::zombies

namespace gravetap::combat {

class BarricadesController;

class CharacterAttackArea final : public engine::Component, public world::IAttackAreaZombieListener {
public:
    /// `barricades` null: no barricades to defend first; both must outlive the area. `countEnabled`
    /// keeps Count() up to date, for inspection.
    CharacterAttackArea(const BarricadesController* barricades, engine::IRandom& random, bool countEnabled = false);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// In either list.
    [[nodiscard]] bool Contains(const zombies::ZombieController& zombie) const noexcept;
    /// A random boss first; else, while the barricades are under attack, a random zombie at them
    /// inside the area; else a random zombie of the area. Null when the pick is dead or there is none.
    [[nodiscard]] zombies::ZombieController* GetRandomZombie();

    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record) override;
    /// Both lists emptied.
    void Reset() override;
    void OnBarricadesBroken() { Reset(); }
    void ResetOnNight() { Reset(); }
    void OnTimeTravel() { Reset(); }

    [[nodiscard]] std::span<zombies::ZombieController* const> Zombies() const noexcept { return _zombiesInArea; }
    [[nodiscard]] std::span<zombies::ZombieController* const> Bosses() const noexcept { return _bosses; }
    /// Zombies and bosses tracked at the last change; 0 unless counting is enabled.
    [[nodiscard]] int Count() const noexcept { return _count; }

private:
    void Forget(const zombies::ZombieController& zombie);
    void Recount() noexcept;
    /// A uniformly random entry of a non-empty list.
    [[nodiscard]] zombies::ZombieController* PickFrom(std::span<zombies::ZombieController* const> list);

    const BarricadesController* _barricades;
    engine::IRandom& _random;
    bool _countEnabled;
    int _count = 0;
    std::vector<zombies::ZombieController*> _zombiesInArea;
    std::vector<zombies::ZombieController*> _bosses;
};

}  // namespace gravetap::combat
