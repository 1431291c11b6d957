// The pose of a zombie body at a moment of one of its baked animations, worked out from the clip's
// name and time: a bob, a lean, a fall or a getting-up of the whole body and a swing of the arms.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace gravetap::engine {
class AnimationPlayback;
}

namespace gravetap::zombies {

struct ZombiePose {
    /// Metres, in the body's own space before its scale: lifts the body from the feet.
    glm::vec3 offset{0.0F};
    /// Degrees about the feet: x tips forward (negative falls backwards), y turns, z leans sideways.
    glm::vec3 bodyAngles{0.0F};
    /// Degrees each arm is raised forwards from hanging down; the right one may differ while walking.
    float leftArmRaise = 0.0F;
    float rightArmRaise = 0.0F;

    /// The pose `time` seconds into the clip `clipName`, `normalizedTime` (0..1) through its pass;
    /// a name of no zombie animation stands still.
    [[nodiscard]] static ZombiePose For(std::string_view clipName, float time, float normalizedTime) noexcept;
    /// The pose of what the player plays now; standing still when it plays nothing.
    [[nodiscard]] static ZombiePose Of(const engine::AnimationPlayback& player) noexcept;

    friend bool operator==(const ZombiePose&, const ZombiePose&) = default;
};

}  // namespace gravetap::zombies
