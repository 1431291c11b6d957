// The base of every thrown projectile: a pooled body of mass 1 launched on a ballistic arc that flies
// through zombies and, where it meets the ground, sets off the weapon's area attack and puddle.
#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scheduling/Scheduler.h"
#include "game/combat/ProjectileParticles.h"
#include "game/combat/ProjectileServices.h"

namespace gravetap::engine {
class Collider;
class Rigidbody;
}  // namespace gravetap::engine

namespace gravetap::config {
struct CharacterShotSettings;
}  // namespace gravetap::config

namespace gravetap::shared {
class DamageInfo;
}  // namespace gravetap::shared

namespace gravetap::combat {

class ProjectilePool;

class CharacterShot : public engine::Component {
public:
    /// Kilograms: the launch impulse is then the launch velocity.
    static constexpr float Mass = 1.0F;
    /// Seconds after which a shot that has not met the ground is given up and goes back unfired:
    /// a throw over a gap in the ground must not keep its object out of the pool for ever.
    static constexpr double LostAfterSeconds = 10.0;

    /// Both must outlive the object.
    CharacterShot(const ProjectileServices& context, const config::CharacterShotSettings& settings);

    /// Makes the body, its trigger shape and the trail; the object goes on the "Ignore Raycast"
    /// layer so that a touch's ray passes it.
    void Awake() override;
    /// A shot switched off with its object (a reset) is no longer given up later.
    void OnDisable() override;

    /// When taken from the pool.
    void Init(ProjectilePool& pool);
    /// Shows the model of the hit's kind; the plain projectile has one look only.
    virtual void SwitchProjectileModel() {}
    /// Keeps the hit, puts the body at `startPosition` at rest and gives it `speed` as an impulse.
    virtual void Fire(std::shared_ptr<shared::DamageInfo> hit, const glm::vec3& startPosition,
                      const glm::vec3& speed);
    /// The ground sets the shot off; everything else is flown through.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Called by the pool as it takes the object back.
    void OnReturnedToPool() noexcept;

    /// The hit it carries, or null while it is in its pool.
    [[nodiscard]] const shared::DamageInfo* Hit() const noexcept { return _damageInfo.get(); }
    [[nodiscard]] bool IsTaken() const noexcept { return _projectilePool != nullptr; }
    [[nodiscard]] engine::Rigidbody& Body() const noexcept { return *_rigidbody; }

protected:
    /// The trigger colliders that meet the ground: a sphere of the authored radius on the object.
    virtual void BuildShape();
    [[nodiscard]] const ProjectileServices& Context() const noexcept { return _context; }
    [[nodiscard]] const config::CharacterShotSettings& Settings() const noexcept { return _settings; }

private:
    /// The weapon's area attack at the hit's target, its puddle if it leaves one, then back.
    void Land();
    /// Never met the ground: back to the pool without a strike.
    void OnLost();

    std::shared_ptr<shared::DamageInfo> _damageInfo;
    engine::Rigidbody* _rigidbody = nullptr;
    ProjectilePool* _projectilePool = nullptr;
    engine::ScheduleHandle _lossTimer;
    ProjectileServices _context;
    const config::CharacterShotSettings& _settings;
    ProjectileParticles _particles;
};

}  // namespace gravetap::combat
