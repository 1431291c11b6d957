// What happened since the drive run started, counted from the game's signals and, where the game
// raises none, from a public reading after every frame: barricade breaks, waves, bosses, gold.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/shared/ZombieType.h"

namespace gravetap::combat {
class BarricadesController;
}  // namespace gravetap::combat
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared
namespace gravetap::zombies {
class Zombie;
class ZombieController;
}  // namespace gravetap::zombies

namespace gravetap::app {

class RunCounters {
public:
    /// Listens from now on; the signals must outlive this.
    explicit RunCounters(shared::Signals& signals);

    /// After each frame: the barricades raise nothing when they break, so their health is watched
    /// for the moment it reaches 0.
    void AfterFrame(const combat::BarricadesController& barricades) noexcept;

    [[nodiscard]] nlohmann::ordered_json Describe() const;

private:
    void OnWaveStarted(int waveNumber, const bignum::InfInt& waveHP, shared::ZombieType mainType);
    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record);
    void OnGoldAdded(const bignum::InfInt& gold);

    int _barricadeBreaks = 0;
    int _wavesStarted = 0;
    int _bossesKilled = 0;
    bignum::InfInt _goldEarned;
    /// Health above 0 at the last frame; before the first frame there is nothing standing to break.
    bool _wereBarricadesStanding = false;
    engine::Connection _waveStarted;
    engine::Connection _zombieDied;
    engine::Connection _goldAdded;
};

}  // namespace gravetap::app
