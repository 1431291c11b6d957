// The tween factories, and how each kind reads its start value and sets its value on a step.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/IFillTarget.h"

namespace gravetap::engine {
namespace {

// Builds tweens and drives their targets. The factories only record the target, end value, length
// and curve in a Tween returned by value; no animated value is read or changed yet. Begin later
// reads the start value into the `_from` fields, and Apply blends from there to the end value, so
// Begin has to run before the first Apply. Both switch on `_kind`, which also decides which fields
// carry meaning: a vector, a rotation or a single float.
constexpr int AxisX = 0;
constexpr int AxisY = 1;
constexpr int AxisZ = 2;

// The amount is not clamped, so a curve that returns more than 1 carries the value past `to`. From
// 2 to 10, an amount of 0.75 gives 2 + 8 * 0.75 = 8.
float Lerp(float from, float to, float amount) noexcept {
    return from + (to - from) * amount;
}

}  // namespace

// With asserts compiled out, a negative length becomes 0, so the duration a sequence reads is not
// negative.
Tween::Tween(Kind kind, float seconds, Ease ease) noexcept
    : _kind(kind), _ease(ease), _duration(std::max(seconds, 0.0F)) {
    assert(seconds >= 0.0F && "a tween cannot last a negative time");
}

// Besides the pointer it keeps the owner's scene and instance id, because AssertTargetAlive must
// be able to ask about the object without touching a transform that may be gone. The scene itself
// has to outlive the tween for that.
Tween Tween::OfTransform(Kind kind, Transform& transform, float seconds, Ease ease) {
    Tween tween(kind, seconds, ease);
    tween._transform = &transform;
    tween._targetScene = &transform.Owner().GetScene();
    tween._targetInstanceId = transform.Owner().GetInstanceID();
    return tween;
}

// The axis is an index into a glm::vec3 (0 to 2), used by both Begin and Apply. The end value goes
// into `_toValue`, not `_toVector`, as only one component is blended.
Tween Tween::OnAxis(Kind kind, Transform& transform, int axis, float value, float seconds, Ease ease) {
    Tween tween = OfTransform(kind, transform, seconds, ease);
    tween._axis = axis;
    tween._toValue = value;
    return tween;
}

// ---- factories ----------------------------------------------------------------------------------

Tween Tween::Move(Transform& transform, const glm::vec3& position, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::Move, transform, seconds, ease);
    tween._toVector = position;
    return tween;
}

Tween Tween::MoveLocal(Transform& transform, const glm::vec3& localPosition, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::MoveLocal, transform, seconds, ease);
    tween._toVector = localPosition;
    return tween;
}

Tween Tween::MoveX(Transform& transform, float x, float seconds, Ease ease) {
    return OnAxis(Kind::MoveAxis, transform, AxisX, x, seconds, ease);
}

Tween Tween::MoveY(Transform& transform, float y, float seconds, Ease ease) {
    return OnAxis(Kind::MoveAxis, transform, AxisY, y, seconds, ease);
}

Tween Tween::MoveZ(Transform& transform, float z, float seconds, Ease ease) {
    return OnAxis(Kind::MoveAxis, transform, AxisZ, z, seconds, ease);
}

Tween Tween::Rotate(Transform& transform, const glm::quat& rotation, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::Rotate, transform, seconds, ease);
    tween._toRotation = rotation;
    return tween;
}

Tween Tween::RotateLocal(Transform& transform, const glm::quat& localRotation, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::RotateLocal, transform, seconds, ease);
    tween._toRotation = localRotation;
    return tween;
}

// Turning the angles into a quaternion loses full turns: 270 degrees about one axis ends up as the
// same rotation as -90, and the tween takes that shorter quarter turn. RotateLocalBy keeps the
// angles for this reason.
Tween Tween::RotateEuler(Transform& transform, const glm::vec3& degrees, float seconds, Ease ease) {
    return Rotate(transform, EulerToQuaternion(degrees), seconds, ease);
}

Tween Tween::RotateLocalEuler(Transform& transform, const glm::vec3& degrees, float seconds, Ease ease) {
    return RotateLocal(transform, EulerToQuaternion(degrees), seconds, ease);
}

Tween Tween::RotateLocalBy(Transform& transform, const glm::vec3& degrees, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::RotateLocalBy, transform, seconds, ease);
    tween._toVector = degrees;
    return tween;
}

// Stores only the point and the up vector. The end rotation depends on where the object stands
// when the tween starts, so Begin works it out.
Tween Tween::LookAt(Transform& transform, const glm::vec3& worldPoint, float seconds, Ease ease,
                    const glm::vec3& worldUp) {
    Tween tween = OfTransform(Kind::LookAt, transform, seconds, ease);
    tween._toVector = worldPoint;
    tween._worldUp = worldUp;
    return tween;
}

Tween Tween::Scale(Transform& transform, float uniformScale, float seconds, Ease ease) {
    return Scale(transform, glm::vec3(uniformScale), seconds, ease);
}

Tween Tween::Scale(Transform& transform, const glm::vec3& scale, float seconds, Ease ease) {
    Tween tween = OfTransform(Kind::Scale, transform, seconds, ease);
    tween._toVector = scale;
    return tween;
}

Tween Tween::ScaleX(Transform& transform, float x, float seconds, Ease ease) {
    return OnAxis(Kind::ScaleAxis, transform, AxisX, x, seconds, ease);
}

Tween Tween::ScaleY(Transform& transform, float y, float seconds, Ease ease) {
    return OnAxis(Kind::ScaleAxis, transform, AxisY, y, seconds, ease);
}

Tween Tween::ScaleZ(Transform& transform, float z, float seconds, Ease ease) {
    return OnAxis(Kind::ScaleAxis, transform, AxisZ, z, seconds, ease);
}

Tween Tween::Fade(IAlphaTarget& target, float alpha, float seconds, Ease ease) {
    Tween tween(Kind::Fade, seconds, ease);
    tween._alphaTarget = &target;
    tween._toValue = alpha;
    return tween;
}

Tween Tween::Fill(IFillTarget& target, float amount, float seconds, Ease ease) {
    Tween tween(Kind::Fill, seconds, ease);
    tween._fillTarget = &target;
    tween._toValue = amount;
    return tween;
}

Tween Tween::Float(FloatGetter getter, FloatSetter setter, float value, float seconds, Ease ease) {
    // Begin calls the getter and Apply calls the setter, neither with a check of its own, so both
    // must be set here.
    assert(getter && setter && "a float tween needs both a getter and a setter");
    Tween tween(Kind::Float, seconds, ease);
    tween._getter = getter;
    tween._setter = setter;
    tween._toValue = value;
    return tween;
}

// ---- stepping -----------------------------------------------------------------------------------

void Tween::Begin() {
    switch (_kind) {
        case Kind::Move:
            _fromVector = _transform->Position();
            break;
        case Kind::MoveLocal:
            _fromVector = _transform->LocalPosition();
            break;
        case Kind::MoveAxis:
            _fromValue = _transform->Position()[_axis];
            break;
        case Kind::Rotate:
            _fromRotation = _transform->Rotation();
            break;
        case Kind::RotateLocal:
        case Kind::RotateLocalBy:
            _fromRotation = _transform->LocalRotation();
            break;
        case Kind::LookAt:
            _fromRotation = _transform->Rotation();
            // The end defaults to the start, so a point closer than 1e-5 to the object, which
            // gives no usable direction, leaves the rotation as it is.
            _toRotation = _fromRotation;
            // The transform's own LookAt gives the facing rotation, so both agree on what "facing" means.
            if (glm::length(_toVector - _transform->Position()) > 1e-5F) {
                // Turns the real transform for a moment to read the facing rotation, then puts the
                // start rotation back so that the turn is left to Apply.
                _transform->LookAt(_toVector, _worldUp);
                _toRotation = _transform->Rotation();
                _transform->SetRotation(_fromRotation);
            }
            break;
        case Kind::Scale:
            _fromVector = _transform->LocalScale();
            break;
        case Kind::ScaleAxis:
            _fromValue = _transform->LocalScale()[_axis];
            break;
        case Kind::Fade:
            _fromValue = _alphaTarget->Alpha();
            break;
        case Kind::Fill:
            _fromValue = _fillTarget->FillAmount();
            break;
        case Kind::Float:
            _fromValue = _getter();
            break;
        // A default-made tween, as in a sequence step that was given none, has no target to read.
        case Kind::None:
            break;
    }
}

// Each step is computed from the stored start and not from the previous step, so frame length adds
// no drift and progress may jump straight to 1.
void Tween::Apply(float progress) {
    const float eased = ApplyEase(_ease, progress);
    switch (_kind) {
        case Kind::Move:
            _transform->SetPosition(glm::mix(_fromVector, _toVector, eased));
            break;
        case Kind::MoveLocal:
            _transform->SetLocalPosition(glm::mix(_fromVector, _toVector, eased));
            break;
        case Kind::MoveAxis: {
            // Reads the whole position again on each step and replaces one component. Keeping the
            // vector from Begin would undo what a MoveZ running beside a MoveX has done to the
            // other axis.
            glm::vec3 position = _transform->Position();
            position[_axis] = Lerp(_fromValue, _toValue, eased);
            _transform->SetPosition(position);
            break;
        }
        // Begin has already reduced LookAt to a start and an end rotation, so it needs no case of
        // its own. glm::slerp takes the shorter arc.
        case Kind::Rotate:
        case Kind::LookAt:
            _transform->SetRotation(glm::slerp(_fromRotation, _toRotation, eased));
            break;
        case Kind::RotateLocal:
            _transform->SetLocalRotation(glm::slerp(_fromRotation, _toRotation, eased));
            break;
        case Kind::RotateLocalBy:
            // Scales the angles before converting them, so whole turns survive: for 720 degrees,
            // an eased 0.25 gives 180 and 0.5 gives 360. Multiplying on the right applies the turn
            // about the object's own axes.
            _transform->SetLocalRotation(_fromRotation * EulerToQuaternion(_toVector * eased));
            break;
        case Kind::Scale:
            _transform->SetLocalScale(glm::mix(_fromVector, _toVector, eased));
            break;
        case Kind::ScaleAxis: {
            // Read afresh for the same reason as the position above: tweens on the other axes may
            // be running.
            glm::vec3 scale = _transform->LocalScale();
            scale[_axis] = Lerp(_fromValue, _toValue, eased);
            _transform->SetLocalScale(scale);
            break;
        }
        case Kind::Fade:
            _alphaTarget->SetAlpha(Lerp(_fromValue, _toValue, eased));
            break;
        case Kind::Fill:
            _fillTarget->SetFillAmount(Lerp(_fromValue, _toValue, eased));
            break;
        case Kind::Float:
            _setter(Lerp(_fromValue, _toValue, eased));
            break;
        case Kind::None:
            break;
    }
}

// Destroying an object runs its OnDestroy, where its owner kills its sequences; a frame step that
// still reaches the object means nobody did, and the memory is about to go.
void Tween::AssertTargetAlive() const {
    // Looks the object up by id, since `_transform` may already dangle here. Fade, Fill and Float
    // tweens have no scene and pass unchecked.
    assert((_targetScene == nullptr || _targetScene->FindByInstanceId(_targetInstanceId) != nullptr) &&
           "a tweened transform was destroyed: kill its sequences in OnDisable or OnDestroy");
}

}  // namespace gravetap::engine
