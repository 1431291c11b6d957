// Parts are made once per defender when the battlefield is put together, so each keeps its own mesh;
// posing only moves the body object.
#include "game/combat/DefenderBody.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/DefenderLooks.h"

namespace gravetap::combat {

namespace {

constexpr float BreathHeight = 0.025F;   // metres at the top of a breath
constexpr float RecoilDistance = 0.07F;  // metres back at the strongest kick
constexpr float RecoilLean = 6.0F;       // degrees back at the strongest kick
/// Particles leave along their object's up axis; this turns it to the weapon's forward.
constexpr glm::vec3 MuzzleFacing{90.0F, 0.0F, 0.0F};

std::shared_ptr<const engine::Mesh> MakeMesh(const DefenderPartLook& part) {
    // Only the fields of the part's own shape count: radius and height for a capsule, size for a
    // box.
    if (part.shape == DefenderPartShape::Capsule) {
        return std::make_shared<const engine::Mesh>(engine::Mesh::Capsule(part.radius, part.height));
    }
    return std::make_shared<const engine::Mesh>(engine::Mesh::Box(part.size));
}

void BuildParts(engine::SceneObject& parent, engine::MeshRegistry& meshes,
                const std::vector<DefenderPartLook>& parts) {
    for (const DefenderPartLook& part : parts) {
        // Each part is a child of `parent`, so the position and rotation set below are relative to
        // it and the part moves along with the body, weapon or hatch it belongs to.
        engine::SceneObject& object = parent.GetScene().CreateObject(part.name, &parent.GetTransform());
        object.GetTransform().SetLocalPosition(part.position);
        object.GetTransform().SetLocalEulerAngles(part.rotation);
        object.AddComponent<engine::MeshRenderer>(meshes, MakeMesh(part), part.colour);
    }
}

}  // namespace

DefenderBody& DefenderBody::Build(engine::SceneObject& parent, const Resources& resources,
                                  const DefenderLook& look) {
    engine::SceneObject& object = parent.GetScene().CreateObject(ObjectName, &parent.GetTransform());
    DefenderBody& body = object.AddComponent<DefenderBody>();
    BuildParts(object, resources.meshes, look.body);
    body._mainHand = body.BuildHand(look.weapons, resources, "Weapon");
    body._secondHand = body.BuildHand(look.secondWeapons, resources, "SecondWeapon");
    if (!look.hatch.empty()) {
        // The hatch hangs under the body object, so it follows the pose, and as an object of its
        // own it can be shown or hidden apart from the other parts. Without hatch parts the
        // pointer stays null.
        body._hatch = &parent.GetScene().CreateObject(HatchName, &object.GetTransform());
        BuildParts(*body._hatch, resources.meshes, look.hatch);
    }
    return body;
}

// Builds one model per weapon look and keeps `weapons` and `muzzles` the same length, so that one
// weapon index fits both. The prefix and index name the objects, for example "Weapon0" and
// "SecondWeapon0". An empty list gives an empty hand.
DefenderBody::Hand DefenderBody::BuildHand(const std::vector<WeaponLook>& weapons, const Resources& resources,
                                           const char* prefix) {
    Hand hand;
    hand.weapons.reserve(weapons.size());
    hand.muzzles.reserve(weapons.size());
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        const WeaponLook& look = weapons[index];
        engine::SceneObject& weapon =
            GetScene().CreateObject(fmt::format("{}{}", prefix, index), &GetTransform());
        weapon.GetTransform().SetLocalPosition(look.position);
        BuildParts(weapon, resources.meshes, look.parts);
        // Stays null for a weapon that does not flash and is still pushed below; skipping it would
        // shift the muzzles of all later weapons by one.
        CharacterMuzzle* muzzle = nullptr;
        if (look.muzzle) {
            engine::SceneObject& mouth = GetScene().CreateObject("Muzzle", &weapon.GetTransform());
            mouth.GetTransform().SetLocalPosition(look.muzzle->position);
            mouth.GetTransform().SetLocalEulerAngles(MuzzleFacing);
            std::vector<engine::ParticleSystem*> particles;
            particles.reserve(look.muzzle->particles.size());
            for (const engine::ParticleLook& particleLook : look.muzzle->particles) {
                // All systems of one flash sit on the same mouth object and so share its position
                // and facing.
                particles.push_back(&mouth.AddComponent<engine::ParticleSystem>(
                    resources.particles, resources.time, resources.random, particleLook));
            }
            // `_muzzles` owns the muzzle through a unique_ptr, so the raw pointer kept in the hand
            // stays valid when the vector grows, also while the second hand is being built.
            muzzle = _muzzles.emplace_back(std::make_unique<CharacterMuzzle>(std::move(particles))).get();
        }
        weapon.SetActive(false);
        hand.weapons.push_back(&weapon);
        hand.muzzles.push_back(muzzle);
    }
    return hand;
}

DefenderBody::Pose DefenderBody::PoseAt(bool isLooping, float normalizedTime) noexcept {
    // A time past the end counts as 1, where the hump is 0, so a shot that has played out rests in
    // the neutral pose instead of swinging on below zero.
    const float phase = std::clamp(normalizedTime, 0.0F, 1.0F);
    // Rises from exactly 0 at either end to 1 halfway.
    const float hump = 4.0F * phase * (1.0F - phase);
    Pose pose;
    if (isLooping) {
        // One breath per pass, flat at both ends so the loop has no seam.
        pose.offset.y = BreathHeight * hump * hump;
    } else {
        // Not squared, unlike the breath, so the kick starts abruptly. At phase 0.25 the hump is 4
        // * 0.25 * 0.75 = 0.75: a shot is 0.0525 m back and leans 4.5 degrees, while a breath has
        // risen 0.025 * 0.5625, about 0.014 m.
        const float kick = hump;
        pose.offset.z = -RecoilDistance * kick;
        pose.leanBack = RecoilLean * kick;
    }
    return pose;
}

void DefenderBody::FollowAnimator(const engine::Animator* animator) {
    _animator = animator;
    // Turning the late update off is what holds the last pose: with a null animator LateUpdate
    // would apply the neutral one. The animator is kept as a bare pointer, so it must stay alive
    // until another one or null is passed in.
    ReceiveLateUpdate(animator != nullptr);
}

// Overwrites the whole local position and rotation, so any other offset set on the body object is
// lost at the next pose. Placement belongs on the parent.
void DefenderBody::ApplyPose(const Pose& pose) {
    _pose = pose;
    GetTransform().SetLocalPosition(pose.offset);
    // Leaning back turns the up axis towards -z: a negative pitch.
    GetTransform().SetLocalEulerAngles({-pose.leanBack, 0.0F, 0.0F});
}

void DefenderBody::LateUpdate() {
    const engine::AnimationClip* clip = _animator == nullptr ? nullptr : _animator->CurrentClip();
    // An animator without a current clip gives the neutral pose. A clip that is not null implies
    // an animator that is not null, so the second use of `_animator` needs no check.
    ApplyPose(clip == nullptr ? Pose{} : PoseAt(clip->isLooping, _animator->NormalizedTime()));
}

}  // namespace gravetap::combat
