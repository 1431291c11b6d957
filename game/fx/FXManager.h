// The screen effects. After a night, a shower of medals springs up around a point of the screen and
// flies one after another into the HUD's medal counter; each arrival shows the total a step higher
// and makes the counter bounce, the last one the profile's exact total. In fights, ricochet sparks
// burst on the ground under the hits of the Hand and the defenders. Medals and bursts are pooled.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/bignum/InfInt.h"
#include "game/combat/IRicochetEffects.h"
#include "game/shared/ResourceType.h"

namespace gravetap::engine {
class GameTime;
class IRandom;
class ParticleRegistry;
class RectTransform;
class Scene;
class Scheduler;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::config {
struct FXSettings;
}
namespace gravetap::save {
class DisplaySettings;
class ProfileManager;
}

namespace gravetap::fx {

struct FXConfig;
class FXMedal;
class FXParticlesObject;
class IMedalsCounter;
class INightMedals;

class FXManager final : public combat::IRicochetEffects {
public:
    /// A medal grows to this scale before it flies, over GrowSeconds.
    static constexpr float FlyingScale = 0.25F;
    static constexpr float GrowSeconds = 0.25F;
    static constexpr float BounceSeconds = 0.1F;

    struct Services {
        engine::Scene& scene;
        engine::TweenEngine& tweens;
        engine::Scheduler& scheduler;
        engine::ParticleRegistry& particles;
        const engine::GameTime& time;
        engine::IRandom& random;
        const config::FXSettings& settings;
        const FXConfig& looks;
        const save::ProfileManager& profile;
        const save::DisplaySettings* display = nullptr;  ///< null: the counter always bounces
    };
    /// Pool sizes.
    struct Counts {
        int oneRicochet = 0;
        int groupRicochet = 0;
        int medals = 0;
    };
    /// Where the medals are drawn (a layer of the HUD's canvas) and the point they spring up around.
    struct Places {
        engine::Transform& medalsLayer;
        engine::RectTransform& medalsSpawn;
    };

    FXManager(const Services& services, const Counts& counts, const Places& places);
    FXManager(const FXManager&) = delete;
    FXManager& operator=(const FXManager&) = delete;
    ~FXManager() override;

    /// The night and the HUD, built after the effects; without them no medals fly.
    void Bind(const INightMedals* nightManager, IMedalsCounter* mainUI) noexcept;

    /// The night's medals in `count` steps (the medal pool's size when the night splash hides).
    void PlayMedalFX(int count);
    /// One object's flight to `target` after `delay` seconds; a medal sets the counter on landing.
    void PlayResourceFX(shared::ResourceType type, FXMedal& object, engine::RectTransform& target, float delay);

    /// A free burst of the attacker's kind (the Hand's own, or the defenders'), or null.
    [[nodiscard]] FXParticlesObject* GetRicochet(shared::Character character);
    void ReturnRicochet(FXParticlesObject& burst);
    void ShowRicochet(shared::Character attacker, const glm::vec3& position) override;
    /// Every burst out comes back at once.
    void ResetPools();

    [[nodiscard]] std::size_t FreeMedals() const noexcept { return _freeMedals.size(); }
    [[nodiscard]] std::size_t FreeRicochets(shared::Character character) const noexcept;

private:
    struct BurstPool {
        std::vector<FXParticlesObject*> all;
        std::vector<FXParticlesObject*> free;
    };

    void BuildBursts(BurstPool& pool, const char* name, int count, float returnTime, int lookIndex);
    [[nodiscard]] BurstPool& PoolOf(shared::Character character) noexcept;
    [[nodiscard]] const BurstPool& PoolOf(shared::Character character) const noexcept;
    void ReturnMedal(FXMedal& medal);

    Services _services;
    Places _places;
    const INightMedals* _nightManager = nullptr;
    IMedalsCounter* _mainUI = nullptr;
    std::vector<FXMedal*> _freeMedals;
    BurstPool _oneRicochets;
    BurstPool _groupRicochets;
    bignum::InfInt _tempInfInt;  ///< the running total
    bignum::InfInt _tmpInfInt;   ///< one step
};

}  // namespace gravetap::fx
