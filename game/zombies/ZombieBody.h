// The low-poly zombie body: a capsule torso, a box head and two box arms under one object whose own
// transform carries the pose, so posing never moves the zombie object that physics moves.
#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/config/ZombieMeshSettings.h"
#include "game/zombies/ZombiePose.h"

namespace gravetap::engine {
class AnimationPlayback;
class MeshRegistry;
class MeshRenderer;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::zombies {

class ZombieBody final : public engine::Component {
public:
    static constexpr const char* ObjectName = "Body";

    /// A new body object under `parent`, its feet at the parent's origin, in the default shape.
    /// The registry must outlive it.
    [[nodiscard]] static ZombieBody& Build(engine::SceneObject& parent, engine::MeshRegistry& meshes,
                                           const glm::vec3& colour);

    /// Radius and full height of the torso; the head and arms follow them.
    void SetShape(const config::ZombieMeshSettings& shape);
    [[nodiscard]] const config::ZombieMeshSettings& Shape() const noexcept { return _shape; }
    void SetColour(const glm::vec3& colour);
    [[nodiscard]] const glm::vec3& Colour() const noexcept { return _colour; }

    void ApplyPose(const ZombiePose& pose);
    [[nodiscard]] const ZombiePose& Pose() const noexcept { return _pose; }
    /// The player whose clip poses the body after every frame's update; null holds the last pose.
    void FollowPlayer(const engine::AnimationPlayback* player);

    void LateUpdate() override;

private:
    enum Part : std::size_t { Torso, Head, LeftArm, RightArm, PartCount };

    std::array<engine::MeshRenderer*, PartCount> _parts{};
    std::array<engine::Transform*, 2> _shoulders{};
    config::ZombieMeshSettings _shape;
    glm::vec3 _colour{1.0F};
    ZombiePose _pose;
    const engine::AnimationPlayback* _player = nullptr;
};

}  // namespace gravetap::zombies
