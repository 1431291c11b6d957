// The trigger volume a splash weapon hits as a whole: the living zombies inside, each once. A zombie
// killed by the hit leaves the list at once through the death signal.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/signals/Connection.h"

namespace gravetap::engine {
class Collider;
}
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::zombies {
class Zombie;
class ZombieController;
}  // namespace gravetap::zombies

namespace gravetap::combat {

class CharSplashArea final : public engine::Component {
public:
    /// Listens for deaths while enabled; `signals` must outlive the area.
    explicit CharSplashArea(shared::Signals& signals, bool countEnabled = false);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] std::span<zombies::ZombieController* const> GetZombiesInSplash() const noexcept {
        return _zombiesInSplash;
    }
    [[nodiscard]] int Count() const noexcept { return _count; }
    void Reset();
    void OnBarricadesBroken() { Reset(); }

private:
    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record);
    void Recount() noexcept;

    shared::Signals& _signals;
    bool _countEnabled;
    int _count = 0;
    std::vector<zombies::ZombieController*> _zombiesInSplash;
    engine::Connection _zombieDiedConnection;
};

}  // namespace gravetap::combat
