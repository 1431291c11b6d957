// The steps of the shower are whole percents of the night's medals, so they may add up to a little
// less than it: the last medal shows the profile's own total to end exact.
#include "game/save/DisplaySettings.h"
#include "game/fx/FXManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/random/IRandom.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/FXSettings.h"
#include "game/fx/FXConfig.h"
#include "game/fx/FXMedal.h"
#include "game/fx/FXParticlesObject.h"
#include "game/fx/IMedalsCounter.h"
#include "game/fx/INightMedals.h"
#include "game/save/ProfileManager.h"

namespace gravetap::fx {

using engine::Tween;

// Plays medal showers and ricochet sparks from pools that are filled once, here, and never grow. A
// medal leaves the back of _freeMedals, flies to the counter's icon on a tween and goes back when
// the flight completes. A burst is taken by GetRicochet, fired, and put back by ReturnRicochet. An
// effect that finds its pool empty is skipped. PlayMedalFX does nothing until Bind has supplied
// both the night's figures and the counter.
FXManager::FXManager(const Services& services, const Counts& counts, const Places& places)
    : _services(services), _places(places) {
    const float size = services.looks.medalSize;
    // A negative count cast to size_t would ask for an enormous reserve; clamped to 0, it simply
    // gives an empty pool.
    _freeMedals.reserve(static_cast<std::size_t>(std::max(counts.medals, 0)));
    for (int index = 0; index < counts.medals; ++index) {
        engine::SceneObject& object = services.scene.CreateObject("FXMedal", &places.medalsLayer);
        auto& rect = object.AddComponent<engine::RectTransform>(
            engine::RectPlacement{glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{size}});
        auto& image = object.AddComponent<engine::Image>();
        image.SetSpriteName(services.looks.medalSprite);
        // Medals fly over the interface and must not take touches meant for the widgets below.
        image.SetRaycastTarget(false);
        FXMedal& medal = object.AddComponent<FXMedal>(rect);
        medal.Reset();
        object.SetActive(false);
        _freeMedals.push_back(&medal);
    }
    BuildBursts(_oneRicochets, "OneRicochet", counts.oneRicochet, services.looks.oneRicochet.returnTime, 0);
    BuildBursts(_groupRicochets, "GroupRicochet", counts.groupRicochet, services.looks.groupRicochet.returnTime, 1);
}

FXManager::~FXManager() = default;

// Keeps plain pointers, so both objects must outlive their use here or be unbound with null.
void FXManager::Bind(const INightMedals* nightManager, IMedalsCounter* mainUI) noexcept {
    _nightManager = nightManager;
    _mainUI = mainUI;
}

// ---- medals --------------------------------------------------------------------------------------

void FXManager::PlayMedalFX(int count) {
    if (count < 1 || _nightManager == nullptr || _mainUI == nullptr) {
        return;
    }
    // The running total starts at the medals held before the night and grows by one share per
    // medal. With 1000 before, 500 for the night and 4 medals, the share is 25%, or 125, and the
    // first three carry 1125, 1250 and 1375.
    _tempInfInt.Set(_nightManager->MedalsBeforeNight());
    _tmpInfInt.Set(_nightManager->MedalsForNight());
    // Integer division drops the remainder: 7 medals give 14% each, 98% in all. Above 100 medals
    // the share is 0%.
    _tmpInfInt.MultiplyInPercents(100 / count);
    const glm::vec2 spawn = _places.medalsSpawn.CanvasPosition();
    const float radius = _services.settings.medalsSpawnR * _services.looks.spawnRadiusScale;
    engine::RectTransform& target = _mainUI->MedalsIcon();
    for (int index = 0; index < count; ++index) {
        if (_freeMedals.empty()) {
            continue;
        }
        FXMedal& medal = *_freeMedals.back();
        _freeMedals.pop_back();
        const float angle = _services.random.Value() * 2.0F * std::numbers::pi_v<float>;
        _tempInfInt.Add(_tmpInfInt);
        const bool last = index == count - 1;
        // The start points lie on the circle itself, not inside it, as only the angle is random.
        medal.UpdateInfo(spawn + radius * glm::vec2{std::cos(angle), std::sin(angle)},
                         last ? &_services.profile.Medals() : &_tempInfInt);
        medal.Owner().SetActive(true);
        // The delay staggers the shower: with a medalsDelay of 0.1 the third medal, index 2, sets
        // off after 0.2 seconds.
        PlayResourceFX(shared::ResourceType::Medals, medal, target, static_cast<float>(index) * _services.settings.medalsDelay);
    }
}

// The object must have been taken from _freeMedals, because landing pushes it back there whatever
// its type.
void FXManager::PlayResourceFX(shared::ResourceType type, FXMedal& object, engine::RectTransform& target, float delay) {
    engine::Transform& icon = target.Owner().GetTransform();
    // Built now but not played: its handle travels with the medal and is started on landing.
    engine::Sequence& bounce = _services.tweens.CreateSequence();
    if (_services.display != nullptr && _services.display->IsFlashingReduced()) {
        // A counter squashed at every one of a shower of medals shakes; it only settles instead.
        bounce.Append(Tween::Scale(icon, 1.0F, BounceSeconds));
    } else {
        // Append begins a step and Join runs beside it, so the icon goes tall and narrow, then
        // short and wide, then back to 1, in three steps of BounceSeconds.
        bounce.Append(Tween::ScaleY(icon, 1.2F, BounceSeconds))
            .Join(Tween::ScaleX(icon, 0.8F, BounceSeconds))
            .Append(Tween::ScaleY(icon, 0.8F, BounceSeconds))
            .Join(Tween::ScaleX(icon, 1.2F, BounceSeconds))
            .Append(Tween::Scale(icon, 1.0F, BounceSeconds));
    }
    object.SetLanding(type, bounce.Handle());
    object.SetFlight(target.CanvasPosition());
    FXMedal* medal = &object;
    engine::Sequence& flight = _services.tweens.CreateSequence();
    if (type == shared::ResourceType::Medals) {
        flight.Append(Tween::Scale(object.Owner().GetTransform(), FlyingScale, GrowSeconds));
    }
    flight
        .Append(Tween::Float([medal] { return medal->FlightProgress(); },
                             [medal](float progress) { medal->SetFlightProgress(progress); }, 1.0F,
                             _services.settings.flyTime))
        .SetDelay(delay)
        .OnComplete([this, medal] {
            // The counter is checked again because Bind may have cleared it while the medal was in
            // the air.
            if (medal->Type() == shared::ResourceType::Medals && _mainUI != nullptr) {
                _mainUI->SetMedalsLabel(medal->Info());
            }
            // The handle is copied out first, since ReturnMedal resets the medal that holds it.
            const engine::SequenceHandle bounceHandle = medal->Bounce();
            ReturnMedal(*medal);
            bounceHandle.Play();
        })
        .Play();
}

// Makes no check for duplicates: a medal must come back once per take, or two flights could share
// it.
void FXManager::ReturnMedal(FXMedal& medal) {
    medal.Reset();
    medal.Owner().SetActive(false);
    _freeMedals.push_back(&medal);
}

// ---- ricochets -----------------------------------------------------------------------------------

void FXManager::BuildBursts(BurstPool& pool, const char* name, int count, float returnTime, int lookIndex) {
    const RicochetLook& look = lookIndex == 0 ? _services.looks.oneRicochet : _services.looks.groupRicochet;
    engine::SceneObject& container = _services.scene.CreateObject(std::string(name) + "Container");
    pool.all.reserve(static_cast<std::size_t>(std::max(count, 0)));
    pool.free.reserve(pool.all.capacity());
    for (int index = 0; index < count; ++index) {
        engine::SceneObject& object = _services.scene.CreateObject(name, &container.GetTransform());
        std::vector<engine::ParticleSystem*> particles;
        for (const engine::ParticleLook& each : look.particles) {
            engine::SceneObject& child = _services.scene.CreateObject("Sparks", &object.GetTransform());
            particles.push_back(&child.AddComponent<engine::ParticleSystem>(_services.particles, _services.time,
                                                                          _services.random, each));
        }
        FXParticlesObject& burst =
            object.AddComponent<FXParticlesObject>(_services.scheduler, returnTime, std::move(particles));
        burst.Init(*this);
        pool.all.push_back(&burst);
        pool.free.push_back(&burst);
    }
}

// Only the Hand has its own pool; every other character draws from the group's.
FXManager::BurstPool& FXManager::PoolOf(shared::Character character) noexcept {
    return character == shared::Character::Hand ? _oneRicochets : _groupRicochets;
}

const FXManager::BurstPool& FXManager::PoolOf(shared::Character character) const noexcept {
    return character == shared::Character::Hand ? _oneRicochets : _groupRicochets;
}

std::size_t FXManager::FreeRicochets(shared::Character character) const noexcept {
    return PoolOf(character).free.size();
}

// Returns null when every burst of that pool is out, so callers must check.
FXParticlesObject* FXManager::GetRicochet(shared::Character character) {
    BurstPool& pool = PoolOf(character);
    if (pool.free.empty()) {
        return nullptr;
    }
    FXParticlesObject* burst = pool.free.back();
    pool.free.pop_back();
    burst->Init(*this);
    return burst;
}

void FXManager::ReturnRicochet(FXParticlesObject& burst) {
    // Finds the owning pool by searching both. A burst that is already free is not added again, so
    // it cannot be handed to two callers, and one that belongs to neither pool is ignored.
    for (BurstPool* pool : {&_oneRicochets, &_groupRicochets}) {
        const bool owned = std::ranges::find(pool->all, &burst) != pool->all.end();
        if (owned && std::ranges::find(pool->free, &burst) == pool->free.end()) {
            pool->free.push_back(&burst);
        }
    }
}

void FXManager::ShowRicochet(shared::Character attacker, const glm::vec3& position) {
    if (FXParticlesObject* burst = GetRicochet(attacker)) {
        burst->UpdateInfo(position, attacker);
        burst->Fire();
    }
}

void FXManager::ResetPools() {
    for (BurstPool* pool : {&_oneRicochets, &_groupRicochets}) {
        // Walks the full list rather than the free one: ReturnRicochet changes only the free list,
        // so returning bursts during the loop does not disturb it. Medals in flight are left
        // alone.
        for (FXParticlesObject* burst : pool->all) {
            if (burst->IsOut()) {
                burst->ForceReturn();
            }
        }
    }
}

}  // namespace gravetap::fx
