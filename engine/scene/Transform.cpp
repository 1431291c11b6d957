// The transform hierarchy: local values, the cached world matrix and rotation (recomputed lazily
// after a change of this transform or a parent), and the sibling lists.
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/mat3x3.hpp>

#include "engine/logging/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneImpl.h"

namespace gravetap::engine {

namespace {

// Local position, rotation and scale are the source of truth, and the world values are derived
// from them. World setters convert their input into the parent's space and store it through the
// local setters, which mark the subtree dirty. World getters refresh the cache on demand, bringing
// the parent up to date first. Those const getters write mutable fields, so reading a pose from
// several threads needs the same care as changing it. Roots and children share the sibling code,
// since a null parent selects the scene's list of roots.
constexpr float DegenerateLengthSquared = 1e-12F;

// Per axis, a world scale of 6 under a parent scale of 2 gives 3; a zero divisor gives 0 instead
// of infinity or NaN.
glm::vec3 DivideScale(const glm::vec3& scale, const glm::vec3& by) noexcept {
    const auto divide = [](float value, float divisor) { return divisor == 0.0F ? 0.0F : value / divisor; };
    return {divide(scale.x, by.x), divide(scale.y, by.y), divide(scale.z, by.z)};
}

}  // namespace

Transform::~Transform() {
    DetachFromSiblings();
    // Children die with their parent; they must not point back at freed memory meanwhile.
    for (Transform* child : _children) {
        child->_parent = nullptr;
    }
}

// ---- relative to the parent -------------------------------------------------------------------

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Kept at unit length because the matrix built from it would otherwise pick up extra scale.
    _localRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return QuaternionToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkWorldDirty();
}

// ---- in the world -----------------------------------------------------------------------------

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent == nullptr ? position : _parent->InverseTransformPoint(position));
}

glm::quat Transform::Rotation() const {
    if (_isWorldDirty) {
        RecomputeWorld();
    }
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent == nullptr ? rotation : glm::inverse(_parent->Rotation()) * rotation);
}

glm::vec3 Transform::EulerAngles() const { return QuaternionToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuaternion(degrees)); }

glm::vec3 Transform::LossyScale() const {
    // Undo the world rotation; what stays on the diagonal is the scale, the rest would be skew.
    const glm::mat3 scaleAndSkew = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    // For a root scaled (2, 3, 1) and turned 90 degrees about z, undoing the turn leaves 2, 3, 1
    // on the diagonal. Unlike column lengths, these entries keep the sign of a mirrored axis.
    return {scaleAndSkew[0][0], scaleAndSkew[1][1], scaleAndSkew[2][2]};
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0F, 0.0F, 1.0F); }

glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0F, 1.0F, 0.0F); }

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0F, 0.0F, 0.0F); }

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 toPoint = worldPoint - Position();
    // Compares squared lengths, so the limit is a distance of 1e-6; a point that close gives no
    // direction and the rotation stays.
    if (glm::dot(toPoint, toPoint) < DegenerateLengthSquared) {
        return;
    }
    const glm::vec3 forward = glm::normalize(toPoint);
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < DegenerateLengthSquared) {
        // Looking straight along `worldUp`: any right axis is as good, so keep the current one.
        right = Right() - glm::dot(Right(), forward) * forward;
        // The current right axis itself lies along the view direction; Up is perpendicular to it,
        // so this cross product cannot vanish.
        if (glm::dot(right, right) < DegenerateLengthSquared) {
            right = glm::cross(Up(), forward);
        }
    }
    // The cross product shrinks with the angle, to about 0.71 at 45 degrees from a unit `worldUp`.
    // Up needs no such step, being the cross of two perpendicular unit vectors.
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Transform::Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

const glm::mat4& Transform::LocalToWorld() const {
    if (_isWorldDirty) {
        RecomputeWorld();
    }
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorld() * glm::vec4(localPoint, 1.0F));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1.0F));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    // Applies rotation alone, so scale and position leave the direction's length unchanged.
    return Rotation() * localDirection;
}

// ---- hierarchy --------------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (_owner._isDestroyed) {
        Log::Error("'{}' is destroyed and cannot be moved in the hierarchy", _owner.Name());
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses self-parenting. A cycle would
    // make the walks up the parents endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("'{}' cannot be put under '{}', which is inside it", _owner.Name(), parent->_owner.Name());
        return;
    }
    if (parent != nullptr && parent->_owner._isDestroyed) {
        Log::Error("'{}' cannot be put under the destroyed '{}'", _owner.Name(), parent->_owner.Name());
        return;
    }
    // The world pose must be read while the old parent is still linked.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    // Siblings() follows `_parent`, so the order matters: leave the old list, switch the parent,
    // then join the new list.
    DetachFromSiblings();
    _parent = parent;
    Siblings().push_back(this);
    if (worldPositionStays) {
        _localPosition = parent == nullptr ? worldPosition : parent->InverseTransformPoint(worldPosition);
        _localRotation = parent == nullptr ? worldRotation : glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
        // Exact only where no skew is involved, as LossyScale drops it.
        _localScale = parent == nullptr ? worldScale : DivideScale(worldScale, parent->LossyScale());
    }
    MarkWorldDirty();
    // Comes last because the new parents may change the activity and raise hooks, which should
    // find the hierarchy and pose settled.
    _owner.RefreshActivity();
}

std::size_t Transform::GetSiblingIndex() const noexcept {
    const std::vector<Transform*>& siblings = Siblings();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    // 0 means either first or not listed at all.
    return found == siblings.end() ? 0 : static_cast<std::size_t>(found - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<Transform*>& siblings = Siblings();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end()) {
        return;
    }
    // An index past the end means the last place; the list holds at least this transform, so size
    // minus one cannot wrap.
    const auto target = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (target < found) {
        // Shifts the entries between up by one: in A B C D, moving D to 1 gives A D B C.
        std::rotate(target, found, found + 1);
    } else {
        // Shifts them down by one: moving A to 2 gives B C A D. With target equal to found nothing
        // moves.
        std::rotate(found, found + 1, target + 1);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* step = this; step != nullptr; step = step->_parent) {
        if (step == &ancestor) {
            return true;
        }
    }
    return false;
}

// Relies on a clean transform having clean ancestors, which holds because RecomputeWorld brings
// the parent up to date first.
void Transform::MarkWorldDirty() const noexcept {
    // A dirty transform's children are dirty already, so the walk stops there.
    if (_isWorldDirty) {
        return;
    }
    _isWorldDirty = true;
    for (const Transform* child : _children) {
        child->MarkWorldDirty();
    }
}

void Transform::RecomputeWorld() const {
    glm::mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns applies scale before rotation, and the last column then adds the
    // position.
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition, 1.0F);
    if (_parent == nullptr) {
        _localToWorld = local;
        _worldRotation = _localRotation;
    } else {
        _localToWorld = _parent->LocalToWorld() * local;
        // Tracked apart from the matrix, which also holds scale and skew; normalizing stops
        // rounding errors from growing down the hierarchy.
        _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    }
    _isWorldDirty = false;
}

std::vector<Transform*>& Transform::Siblings() const noexcept {
    return _parent == nullptr ? _owner.GetScene()._impl->roots : _parent->_children;
}

void Transform::DetachFromSiblings() noexcept {
    std::vector<Transform*>& siblings = Siblings();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found != siblings.end()) {
        siblings.erase(found);
    }
    // With no parent, Siblings() now names the roots although this transform is not in them, until
    // SetParent adds it to a list.
    _parent = nullptr;
}

}  // namespace gravetap::engine
