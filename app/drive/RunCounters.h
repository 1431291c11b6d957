// What happened since the drive run started, counted from the game's signals and, where the game
// raises none, from a public reading around every frame: barricade breaks, waves, bosses, the Hand's
// shots, gold.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/signals/Connection.h"
#include "engine/time/DateTime.h"
#include "game/bignum/InfInt.h"
#include "game/shared/ZombieType.h"

namespace gravetap::combat {
class BarricadesController;
class HandController;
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

    /// Before each frame, whose clock reads `frameTime`.
    void BeforeFrame(const combat::HandController& hand, engine::DateTime frameTime) noexcept;
    /// After each frame: the barricades raise nothing when they break, so their health is watched
    /// for the moment it reaches 0; nor does the Hand when it fires, which stamps its last shot with
    /// the frame's time (a save loaded in the frame stamps an older one).
    void AfterFrame(const combat::BarricadesController& barricades,
                    const combat::HandController& hand) noexcept;

    [[nodiscard]] nlohmann::ordered_json Describe() const;

private:
    void OnWaveStarted(int waveNumber, const bignum::InfInt& waveHP, shared::ZombieType mainType);
    void OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& record);
    void OnGoldAdded(const bignum::InfInt& gold);

    int _barricadeBreaks = 0;
    int _wavesStarted = 0;
    int _bossesKilled = 0;
    int _handShots = 0;
    bignum::InfInt _goldEarned;
    /// Health above 0 at the last frame; before the first frame there is nothing standing to break.
    bool _wereBarricadesStanding = false;
    engine::DateTime _handShotBefore;
    engine::DateTime _frameTime;
    engine::Connection _waveStarted;
    engine::Connection _zombieDied;
    engine::Connection _goldAdded;
};

}  // namespace gravetap::app
