// Gold counts what the zombies' hits pay through the game's gold signal; rewards paid straight into
// the profile are not in it.
#include "app/drive/RunCounters.h"

#include <nlohmann/json.hpp>

#include "game/combat/BarricadesController.h"
#include "game/combat/HandController.h"
#include "game/shared/Signals.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::app {

// The connections are declared after the counters, so they are built last and a handler cannot run
// before its counter has its starting value.
RunCounters::RunCounters(shared::Signals& signals)
    : _waveStarted(signals.Get<shared::WaveStartedSignal>().Connect<&RunCounters::OnWaveStarted>(*this)),
      _zombieDied(signals.Get<shared::ZombieDiedSignal>().Connect<&RunCounters::OnZombieDied>(*this)),
      _goldAdded(signals.Get<shared::ProfileAddGoldSignal>().Connect<&RunCounters::OnGoldAdded>(*this)) {}

// Keeps the two values that AfterFrame compares with, so it has to run ahead of the same frame's
// update.
void RunCounters::BeforeFrame(const combat::HandController& hand, engine::DateTime frameTime) noexcept {
    _handShotBefore = hand.Model().LastShotTime();
    _frameTime = frameTime;
}

void RunCounters::AfterFrame(const combat::BarricadesController& barricades,
                             const combat::HandController& hand) noexcept {
    const engine::DateTime handShot = hand.Model().LastShotTime();
    // Both tests are needed. With 5 s before, a frame time of 6 s and a stamp of 6 s, the shot
    // counts; a loaded save's stamp of 3 s differs too, but is not the frame's time. One frame
    // adds at most one shot.
    if (handShot != _handShotBefore && handShot == _frameTime) {
        ++_handShots;
    }
    const bool standing = barricades.HP() > 0.0F;
    // Counts the change, not the state: standing, broken, broken, standing, broken gives two
    // breaks.
    if (_wereBarricadesStanding && !standing) {
        ++_barricadeBreaks;
    }
    _wereBarricadesStanding = standing;
}

nlohmann::ordered_json RunCounters::Describe() const {
    return nlohmann::ordered_json{
        {"barricadeBreaks", _barricadeBreaks},
        {"wavesStarted", _wavesStarted},
        {"bossesKilled", _bossesKilled},
        {"handShots", _handShots},
        {"goldEarned", _goldEarned.ToFullString()},
    };
}

void RunCounters::OnWaveStarted(int /*waveNumber*/, const bignum::InfInt& /*waveHP*/,
                                shared::ZombieType /*mainType*/) {
    ++_wavesStarted;
}

// Other zombies' deaths raise the same signal and are passed over.
void RunCounters::OnZombieDied(zombies::ZombieController& controller, zombies::Zombie& /*record*/) {
    if (controller.IsBoss()) {
        ++_bossesKilled;
    }
}

void RunCounters::OnGoldAdded(const bignum::InfInt& gold) {
    _goldEarned.Add(gold);
}

}  // namespace gravetap::app
