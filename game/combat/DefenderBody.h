// A defender's low-poly body with its weapon models, their muzzles and the tank's hatch, all under
// one object whose own transform carries the pose — a slow breath while idle, a recoil through a
// shot — so posing never moves the object the controller turns.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/CharacterMuzzle.h"

namespace gravetap::engine {
class Animator;
class IRandom;
class MeshRegistry;
class ParticleRegistry;
class SceneObject;
struct GameTime;
}  // namespace gravetap::engine

namespace gravetap::combat {

struct DefenderLook;
struct WeaponLook;

class DefenderBody final : public engine::Component {
public:
    static constexpr const char* ObjectName = "Body";
    static constexpr const char* HatchName = "Hatch";

    /// What the parts are drawn and the muzzles emit with; all must outlive the body.
    struct Resources {
        engine::MeshRegistry& meshes;
        engine::ParticleRegistry& particles;
        const engine::GameTime& time;
        engine::IRandom& random;
    };

    /// One hand's weapon models in weapon-index order, each with its muzzle (null for none).
    struct Hand {
        std::vector<engine::SceneObject*> weapons;
        std::vector<CharacterMuzzle*> muzzles;
    };

    /// Metres and degrees of the body's own transform.
    struct Pose {
        glm::vec3 offset{0.0F};
        /// Positive leans back, as a shot's kick pushes it.
        float leanBack = 0.0F;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    /// A new body under `parent`, its feet at the parent's origin, facing +z, every weapon model
    /// hidden until the view shows the chosen one.
    [[nodiscard]] static DefenderBody& Build(engine::SceneObject& parent, const Resources& resources,
                                             const DefenderLook& look);

    /// Looping clips are idles and breathe; a clip that plays once is a shot and kicks, strongest
    /// around its middle and settled by its end.
    [[nodiscard]] static Pose PoseAt(bool isLooping, float normalizedTime) noexcept;

    [[nodiscard]] const Hand& MainHand() const noexcept { return _mainHand; }
    /// Empty for a defender holding one weapon.
    [[nodiscard]] const Hand& SecondHand() const noexcept { return _secondHand; }
    /// The object holding the hatch's parts; null for a body without a hatch.
    [[nodiscard]] engine::SceneObject* Hatch() const noexcept { return _hatch; }
    [[nodiscard]] const Pose& CurrentPose() const noexcept { return _pose; }

    /// The animator whose state poses the body after every frame's update; null holds the last pose.
    void FollowAnimator(const engine::Animator* animator);
    void ApplyPose(const Pose& pose);
    void LateUpdate() override;

private:
    [[nodiscard]] Hand BuildHand(const std::vector<WeaponLook>& weapons, const Resources& resources,
                                 const char* prefix);

    Hand _mainHand;
    Hand _secondHand;
    engine::SceneObject* _hatch = nullptr;
    /// The views point at these; the body lives as long as the view's object.
    std::vector<std::unique_ptr<CharacterMuzzle>> _muzzles;
    const engine::Animator* _animator = nullptr;
    Pose _pose;
};

}  // namespace gravetap::combat
