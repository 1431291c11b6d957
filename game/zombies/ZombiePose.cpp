// Hand-made motion for the low-poly bodies: walks bob and sway with the arms held out, hits jerk the
// body back, deaths fall over backwards and stay lying, getting up reverses the fall.
#include "game/zombies/ZombiePose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/animation/AnimationPlayback.h"
#include "game/zombies/ZombieAnimation.h"

namespace gravetap::zombies {

namespace {

/// Compares names without building strings: posing runs every frame for every zombie.
ZombieAnimation ParseClip(std::string_view name) noexcept {
    // Matching is exact, and a name without an entry ends as Unknown, which For turns into the
    // default pose.
    for (const auto& entry : engine::EnumTraits<ZombieAnimation>::Entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return ZombieAnimation::Unknown;
}

// Eases in and out, with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5. Clamping
// lets callers pass times outside 0..1.
float SmoothStep(float t) noexcept {
    t = std::clamp(t, 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

/// Arms held out in front, as zombies walk.
constexpr float ArmsOut = 75.0F;
/// Lying on the back: half the body's thickness keeps it on the ground rather than in it.
constexpr float LyingAngle = -90.0F;
constexpr float LyingLift = 0.25F;

// One step is half a sine wave. The bob uses the absolute value and so peaks in each step, while
// sway and arm swing keep the sign and change sides, repeating after two steps. At 2 steps per
// second, 0.25 s is mid-step: the body is 0.05 up, the arms at 87 and 63 degrees.
ZombiePose Walk(float time, float stepsPerSecond, float lean, float sway) noexcept {
    const float phase = time * stepsPerSecond * glm::pi<float>();
    ZombiePose pose;
    pose.offset.y = 0.05F * std::abs(std::sin(phase));
    pose.bodyAngles = {lean, 0.0F, sway * std::sin(phase)};
    const float swing = 12.0F * std::sin(phase);
    pose.leftArmRaise = ArmsOut + swing;
    pose.rightArmRaise = ArmsOut - swing;
    return pose;
}

// Every part blends by the same eased share, from upright with the arms out to flat on the back.
// Halfway, the body is tipped 45 degrees back and lifted 0.125, with the arms at 117.5 and 107.5.
ZombiePose Fall(float normalizedTime, float twist) noexcept {
    const float fall = SmoothStep(normalizedTime);
    ZombiePose pose;
    pose.offset.y = LyingLift * fall;
    pose.bodyAngles = {LyingAngle * fall, twist * fall, 0.0F};
    pose.leftArmRaise = ArmsOut * (1.0F - fall) + 160.0F * fall;
    pose.rightArmRaise = ArmsOut * (1.0F - fall) + 140.0F * fall;
    return pose;
}

}  // namespace

ZombiePose ZombiePose::For(std::string_view clipName, float time, float normalizedTime) noexcept {
    switch (ParseClip(clipName)) {
        case ZombieAnimation::Walk1:
        case ZombieAnimation::RotateToTarget:
            return Walk(time, 2.0F, 8.0F, 5.0F);
        case ZombieAnimation::Walk2:
            return Walk(time, 1.6F, 14.0F, 8.0F);
        case ZombieAnimation::Walk3:
            return Walk(time, 2.4F, 4.0F, 3.0F);
        case ZombieAnimation::Walk4:
            return Walk(time, 1.8F, 18.0F, 10.0F);
        case ZombieAnimation::ZombieBossWalk:
            return Walk(time, 1.2F, 6.0F, 6.0F);
        case ZombieAnimation::Fly: {
            ZombiePose pose;
            // Two full swings per second; the arms move oppositely, each between 120 and 180
            // degrees.
            const float flail = 30.0F * std::sin(time * 4.0F * glm::pi<float>());
            pose.bodyAngles = {-20.0F, 0.0F, 0.0F};
            pose.leftArmRaise = 150.0F + flail;
            pose.rightArmRaise = 150.0F - flail;
            return pose;
        }
        case ZombieAnimation::Hit: {
            ZombiePose pose;
            // Rises from 0 to 1 at mid-clip and returns to 0, so the jerk starts and ends with the
            // body upright and the arms at 75 degrees.
            const float recoil = std::sin(std::clamp(normalizedTime, 0.0F, 1.0F) * glm::pi<float>());
            pose.bodyAngles = {-25.0F * recoil, 0.0F, 0.0F};
            pose.leftArmRaise = ArmsOut + 40.0F * recoil;
            pose.rightArmRaise = ArmsOut + 40.0F * recoil;
            return pose;
        }
        case ZombieAnimation::Death:
        case ZombieAnimation::ShotDie:
            return Fall(normalizedTime, 0.0F);
        case ZombieAnimation::FireDie:
        case ZombieAnimation::AshDie:
            return Fall(normalizedTime, 25.0F);
        case ZombieAnimation::AcidDie:
        case ZombieAnimation::FountainDie:
            return Fall(normalizedTime, -25.0F);
        case ZombieAnimation::ExplosionDie:
            // Falls in the first half of the clip and lies still for the rest: 0.25 already poses
            // as 0.5.
            return Fall(std::min(normalizedTime * 2.0F, 1.0F), 40.0F);
        case ZombieAnimation::DeathFinish:
            // Time is ignored, so the body lies fully fallen from the first frame.
            return Fall(1.0F, 0.0F);
        case ZombieAnimation::AfterHandExplosion:
            // Runs the untwisted fall backwards, from lying at 0 to standing with the arms out at
            // 1.
            return Fall(1.0F - normalizedTime, 0.0F);
        case ZombieAnimation::Empty:
        case ZombieAnimation::Unknown:
            break;
    }
    // The default pose is upright with the arms hanging, unlike the walks, which hold them out.
    return {};
}

ZombiePose ZombiePose::Of(const engine::AnimationPlayback& player) noexcept {
    const engine::AnimationClip* clip = player.CurrentClip();
    // Checked first because the clip's name is read below.
    if (clip == nullptr) {
        return {};
    }
    return For(clip->name, player.Time(), player.NormalizedTime());
}

}  // namespace gravetap::zombies
