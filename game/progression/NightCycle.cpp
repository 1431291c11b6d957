// The reset runs in the order the services depend on each other: the profile first (it pays the
// medals and closes the night's bookkeeping), the roster, the shop, the barricades and the spawn
// layout, then the field is cleared and the waves are taken back.
#include "game/progression/NightCycle.h"

#include "engine/logging/Log.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharacterCollection.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"
#include "game/shared/TimerType.h"
#include "game/waves/ZombieManager.h"
#include "game/world/MapData.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::progression {

NightCycle::Stage NightCycle::GetStage() const noexcept {
    if (!_services.night.IsNightActive()) {
        return Stage::Day;
    }
    return _isWon ? Stage::Won : Stage::Night;
}

bool NightCycle::IsOffered() const {
    return GetStage() == Stage::Day && _services.roster.EnoughForNight();
}

bool NightCycle::IsLocked() {
    return _services.timers.IsTimerActive(shared::TimerType::Night);
}

void NightCycle::Start() {
    if (!IsOffered()) {
        engine::Log::Warn("NightCycle Start ignored: no night is offered now");
        return;
    }
    _services.timers.StopTimer(shared::TimerType::Night);
    // The night pays what it was worth when it started.
    _services.night.CalculateFutureMedals();
    _isWon = false;
    _services.night.SetIsNightActive(true);
    _services.saveManager.Lock = true;
    // Between waves no death is left to end the night's wave, so it is won at once.
    if (_services.zombieManager.LiveZombies().empty()) {
        OpenNightEndWindow();
    }
}

void NightCycle::OpenNightEndWindow() {
    if (_services.night.IsNightActive()) {
        _isWon = true;
    }
}

void NightCycle::Finish() {
    if (GetStage() != Stage::Won) {
        engine::Log::Warn("NightCycle Finish ignored: the night's wave is not won");
        return;
    }
    _services.profile.ResetOnNight();
    _services.roster.ResetOnNight();
    _services.upgrades.ResetOnNight();
    _services.barricades.ResetOnNight();
    _services.mapData.Reset();
    _medalsGained.Set(_services.night.MedalsForNight());
    _services.zombieCollection.ResetOnNight();

    _isWon = false;
    _services.night.SetIsNightActive(false);
    _boxesGained = _services.puzzles.AddNightBoxes();
    _services.zombieManager.ResetOnNight();
    _services.saveManager.Lock = false;
}

}  // namespace gravetap::progression
