// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself:
// a child's place among its siblings is its index in the parent's list (drawing and hit order).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace gravetap::engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) noexcept : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    [[nodiscard]] SceneObject& Owner() const noexcept { return _owner; }

    // ---- relative to the parent ---------------------------------------------------------------
    [[nodiscard]] const glm::vec3& LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    [[nodiscard]] const glm::quat& LocalRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] const glm::vec3& LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    // ---- in the world -------------------------------------------------------------------------
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// The world scale, ignoring any skew a rotated parent may add.
    [[nodiscard]] glm::vec3 LossyScale() const;
    /// +z, +y and +x of the object in the world.
    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Up() const;
    [[nodiscard]] glm::vec3 Right() const;
    /// Turns +z towards the point, keeping `worldUp` up.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0.0F, 1.0F, 0.0F});
    void Translate(const glm::vec3& worldOffset);

    /// Cached; recomputed only after this transform or one of its parents changed.
    [[nodiscard]] const glm::mat4& LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

    // ---- hierarchy ----------------------------------------------------------------------------
    [[nodiscard]] Transform* Parent() const noexcept { return _parent; }
    /// Moves under `parent` (null: to the root) as its last child; keeps the world pose when
    /// `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::span<Transform* const> Children() const noexcept { return _children; }
    [[nodiscard]] std::size_t ChildCount() const noexcept { return _children.size(); }
    /// Makes room for `count` children, so that objects put under it and taken away again in play
    /// (effects on a pooled object) never make its list grow.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    [[nodiscard]] Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] std::size_t GetSiblingIndex() const noexcept;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;

private:
    friend class Scene;

    void MarkWorldDirty() const noexcept;
    void RecomputeWorld() const;
    /// The parent's children, or the scene's roots for a root.
    [[nodiscard]] std::vector<Transform*>& Siblings() const noexcept;
    /// Leaves the parent's list (or the roots) without joining another.
    void DetachFromSiblings() noexcept;

    SceneObject& _owner;
    glm::vec3 _localPosition{0.0F};
    glm::quat _localRotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 _localScale{1.0F};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable glm::mat4 _localToWorld{1.0F};
    mutable glm::quat _worldRotation{1.0F, 0.0F, 0.0F, 0.0F};
    mutable bool _isWorldDirty = true;
};

}  // namespace gravetap::engine
