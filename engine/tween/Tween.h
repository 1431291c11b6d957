// One animated value: what it drives, to which value, for how long and along which curve. Made by the
// factories below and placed in a Sequence, which starts, steps and ends it.
//
// Every tween goes "to" a value from the value its target has when the sequence reaches it, not when
// the tween is made. The targets are borrowed: whoever tweens an object kills its sequences before the
// object goes away (in OnDisable or OnDestroy); in debug builds a frame step that reaches the transform
// of a destroyed scene object asserts. Interface targets cannot be checked.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/functional/InlineFunction.h"

namespace gravetap::engine {

class IAlphaTarget;
class IFillTarget;
class Scene;
class Sequence;
class Transform;

class Tween {
public:
    using FloatGetter = InlineFunction<float()>;
    using FloatSetter = InlineFunction<void(float)>;

    /// The game's usual curve: fast at first, settling gently.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // ---- position ----------------------------------------------------------------------------
    [[nodiscard]] static Tween Move(Transform& transform, const glm::vec3& position, float seconds,
                                    Ease ease = DefaultEase);
    [[nodiscard]] static Tween MoveLocal(Transform& transform, const glm::vec3& localPosition, float seconds,
                                         Ease ease = DefaultEase);
    /// One world coordinate; the other two stay free for whatever else moves the object.
    [[nodiscard]] static Tween MoveX(Transform& transform, float x, float seconds, Ease ease = DefaultEase);
    [[nodiscard]] static Tween MoveY(Transform& transform, float y, float seconds, Ease ease = DefaultEase);
    [[nodiscard]] static Tween MoveZ(Transform& transform, float z, float seconds, Ease ease = DefaultEase);

    // ---- rotation: "to" rotations turn the short way round -------------------------------------
    [[nodiscard]] static Tween Rotate(Transform& transform, const glm::quat& rotation, float seconds,
                                      Ease ease = DefaultEase);
    [[nodiscard]] static Tween RotateLocal(Transform& transform, const glm::quat& localRotation,
                                           float seconds, Ease ease = DefaultEase);
    /// To world Euler angles in degrees.
    [[nodiscard]] static Tween RotateEuler(Transform& transform, const glm::vec3& degrees, float seconds,
                                           Ease ease = DefaultEase);
    [[nodiscard]] static Tween RotateLocalEuler(Transform& transform, const glm::vec3& degrees, float seconds,
                                                Ease ease = DefaultEase);
    /// Adds Euler angles (degrees) to the local rotation, about the object's own axes, turning through
    /// the whole angle, beyond half a turn too.
    [[nodiscard]] static Tween RotateLocalBy(Transform& transform, const glm::vec3& degrees, float seconds,
                                             Ease ease = DefaultEase);
    /// Turns +z to face a world point, as seen from where the object is when the tween starts.
    [[nodiscard]] static Tween LookAt(Transform& transform, const glm::vec3& worldPoint, float seconds,
                                      Ease ease = DefaultEase, const glm::vec3& worldUp = {0.0F, 1.0F, 0.0F});

    // ---- local scale --------------------------------------------------------------------------
    [[nodiscard]] static Tween Scale(Transform& transform, float uniformScale, float seconds,
                                     Ease ease = DefaultEase);
    [[nodiscard]] static Tween Scale(Transform& transform, const glm::vec3& scale, float seconds,
                                     Ease ease = DefaultEase);
    /// One axis; the other two stay free.
    [[nodiscard]] static Tween ScaleX(Transform& transform, float x, float seconds, Ease ease = DefaultEase);
    [[nodiscard]] static Tween ScaleY(Transform& transform, float y, float seconds, Ease ease = DefaultEase);
    [[nodiscard]] static Tween ScaleZ(Transform& transform, float z, float seconds, Ease ease = DefaultEase);

    // ---- interface and other values -----------------------------------------------------------
    [[nodiscard]] static Tween Fade(IAlphaTarget& target, float alpha, float seconds,
                                    Ease ease = DefaultEase);
    [[nodiscard]] static Tween Fill(IFillTarget& target, float amount, float seconds,
                                    Ease ease = DefaultEase);
    /// Any float, through a getter (read when the tween starts) and a setter.
    [[nodiscard]] static Tween Float(FloatGetter getter, FloatSetter setter, float value, float seconds,
                                     Ease ease = DefaultEase);

    [[nodiscard]] float Duration() const noexcept { return _duration; }
    [[nodiscard]] Ease GetEase() const noexcept { return _ease; }

private:
    friend class Sequence;

    enum class Kind : std::uint8_t {
        None,
        Move,
        MoveLocal,
        MoveAxis,
        Rotate,
        RotateLocal,
        RotateLocalBy,
        LookAt,
        Scale,
        ScaleAxis,
        Fade,
        Fill,
        Float,
    };

    Tween() noexcept = default;
    Tween(Kind kind, float seconds, Ease ease) noexcept;
    [[nodiscard]] static Tween OfTransform(Kind kind, Transform& transform, float seconds, Ease ease);
    [[nodiscard]] static Tween OnAxis(Kind kind, Transform& transform, int axis, float value, float seconds,
                                      Ease ease);

    /// Reads the start value; the sequence calls it when it reaches the tween.
    void Begin();
    /// Sets the value at a linear progress in [0, 1], eased.
    void Apply(float progress);
    /// Debug builds only: the tweened transform's object has not been destroyed.
    void AssertTargetAlive() const;

    Kind _kind = Kind::None;
    Ease _ease = DefaultEase;
    int _axis = 0;
    float _duration = 0.0F;
    Transform* _transform = nullptr;
    IAlphaTarget* _alphaTarget = nullptr;
    IFillTarget* _fillTarget = nullptr;
    FloatGetter _getter;
    FloatSetter _setter;
    glm::vec3 _fromVector{0.0F};
    glm::vec3 _toVector{0.0F};  // position, scale, look-at point or added angles
    glm::vec3 _worldUp{0.0F, 1.0F, 0.0F};
    glm::quat _fromRotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::quat _toRotation{1.0F, 0.0F, 0.0F, 0.0F};
    float _fromValue = 0.0F;
    float _toValue = 0.0F;
    // Where the tweened transform's object lives, to notice in debug builds that it was destroyed.
    const Scene* _targetScene = nullptr;
    int _targetInstanceId = 0;
};

}  // namespace gravetap::engine
