// The base of every puddle: a pooled patch on the road that grows, lies for the authored time and
// shrinks, handing its hit's damage over time to each zombie that walks in and taking it back from
// each one that walks out.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "game/combat/ProjectileParticles.h"
#include "game/combat/ProjectileServices.h"
#include "game/zombies/ZombieHandle.h"

namespace gravetap::engine {
class Collider;
class SphereCollider;
}  // namespace gravetap::engine
namespace gravetap::zombies {
class ZombieController;
}

namespace gravetap::config {
struct PuddleSettings;
}  // namespace gravetap::config

namespace gravetap::shared {
class DamageInfo;
}  // namespace gravetap::shared

namespace gravetap::combat {

class ProjectilePool;

class PuddleController : public engine::Component {
public:
    static constexpr float GrowDelaySeconds = 0.5F;
    static constexpr float GrowSeconds = 1.0F;
    static constexpr float ShrinkSeconds = 1.0F;
    /// Zombies it keeps room for at start; more grow the list once.
    static constexpr std::size_t ExpectedZombiesInside = 32;

    /// Both must outlive the object.
    PuddleController(const ProjectileServices& context, const config::PuddleSettings& settings);

    /// Makes its trigger volume (it scales with the object) and its particles.
    void Awake() override;
    /// A puddle switched off with its object (a reset) no longer grows, shrinks or returns.
    void OnDisable() override;

    /// When taken from the pool.
    void Init(ProjectilePool& pool);
    /// Keeps the hit, moves to its target on the ground and starts growing anew.
    void Fire(std::shared_ptr<shared::DamageInfo> hit);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Called by the pool as it takes the object back: the zombies still inside give the item back.
    void OnReturnedToPool();

    /// The hit it hands over, or null while it is in its pool.
    [[nodiscard]] const shared::DamageInfo* Hit() const noexcept { return _damageInfo.get(); }
    [[nodiscard]] bool IsTaken() const noexcept { return _projectilePool != nullptr; }
    [[nodiscard]] std::size_t ZombiesInside() const noexcept { return _zombiesInside.size(); }
    /// Seconds from Fire to the return: the grow, the authored time and the shrink.
    [[nodiscard]] float LifeSeconds() const noexcept;

private:
    void ReturnToPool();
    void TakeBackDots();
    /// The entry of the scene half behind `handle`, whichever of its lives walked in.
    [[nodiscard]] std::vector<zombies::ZombieHandle>::iterator FindInside(zombies::ZombieHandle handle);

    std::shared_ptr<shared::DamageInfo> _damageInfo;
    ProjectilePool* _projectilePool = nullptr;
    engine::SequenceHandle _routine;
    ProjectileServices _context;
    const config::PuddleSettings& _settings;
    engine::SphereCollider* _volume = nullptr;
    /// One entry per scene half inside, holding the life that walked in.
    std::vector<zombies::ZombieHandle> _zombiesInside;
    ProjectileParticles _particles;
};

}  // namespace gravetap::combat
