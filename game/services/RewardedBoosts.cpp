/*
 * Turns finished rewarded videos into running boosts. A request normally does no more than ask the
 * ads manager for a video; the reward comes later, through the signal connected in Initialize, so
 * finished videos start nothing before that call or after Dispose. The ad type carried by the
 * signal decides whether a timer, the night cycle or the tank's own start takes over.
 */
#include "game/services/RewardedBoosts.h"

#include "engine/logging/Log.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/progression/NightCycle.h"
#include "game/services/AdsManager.h"
#include "game/shared/Character.h"
#include "game/shared/Signals.h"
#include "game/shared/TimerType.h"

namespace gravetap::services {

void RewardedBoosts::Initialize() {
    _adFinished =
        _services.signals.Get<shared::RewardedAdFinishedSignal>().Connect<&RewardedBoosts::OnAdFinished>(*this);
}

void RewardedBoosts::Dispose() {
    _adFinished.Disconnect();
}

void RewardedBoosts::Request(shared::AdType boost) {
    // Only a locked night costs a video; the other boosts go to the ads manager whatever the
    // night's state.
    if (boost == shared::AdType::Night && !_services.night.IsLocked()) {
        _services.night.Start();
        return;
    }
    _services.ads.ShowRewarded(boost);
}

void RewardedBoosts::OnAdFinished(shared::AdType type, bool isFinished) {
    if (!isFinished) {
        return;  // closed before its end: nothing earned
    }
    switch (type) {
        case shared::AdType::Tank:
            StartTank();
            break;
        case shared::AdType::HandDD:
            _services.timers.StartTimer(shared::TimerType::HandDD);
            break;
        case shared::AdType::Night:
            _services.night.Start();
            break;
        // An interstitial pays for nothing, even when watched to its end.
        case shared::AdType::Interstitial:
            break;
    }
}

// Both fighters carry their first weapon; the timer's end sends them away again. A battlefield
// without them has no tank boost to give.
void RewardedBoosts::StartTank() {
    combat::CharacterCollection& roster = _services.roster;
    // Both fighters are looked up before the timer starts, so a missing one leaves neither a
    // running timer nor half a pair.
    if (roster.Find(shared::Character::Tankist) == nullptr || roster.Find(shared::Character::Tank) == nullptr) {
        engine::Log::Error("RewardedBoosts: this battlefield has no tank; the boost starts nothing");
        return;
    }
    _services.timers.StartTimer(shared::TimerType::Tank);
    for (const shared::Character fighter : {shared::Character::Tankist, shared::Character::Tank}) {
        const config::WeaponData* weapon = _services.characters.GetCharacterData(fighter).GetWeaponData(0);
        if (weapon != nullptr) {
            roster.BuyCharacter(fighter, *weapon);
        }
    }
}

}  // namespace gravetap::services
