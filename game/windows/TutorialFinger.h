// The tutorial's pointing hand. It becomes a child of the widget it points at, its fingertip on the
// widget's middle, so it follows that widget wherever its window moves, scales or fades; it bobs
// gently while shown. It never catches a touch: the widget under it gets it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace gravetap::engine {
class RectTransform;
class Scene;
class SceneObject;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::windows {

class TutorialFinger final : public engine::Component {
public:
    /// Canvas units the hand moves away from the fingertip and back, and the seconds of each way.
    static constexpr float BobHeight = 28.0F;
    static constexpr float BobSeconds = 0.45F;

    /// Builds the finger as a hidden child of `home`, where it waits while it points at nothing.
    static TutorialFinger& Build(engine::Scene& scene, engine::Transform& home, engine::TweenEngine& tweens);

    TutorialFinger(engine::TweenEngine& tweens, engine::Transform& home,
                   engine::RectTransform& hand) noexcept;

    /// Points at `target`, or hides and goes home when it is null.
    void PointAt(engine::SceneObject* target);
    /// What it points at; null while hidden.
    [[nodiscard]] engine::SceneObject* Target() const noexcept { return _target; }
    /// The hand's offset from the fingertip now, canvas units (the bob).
    [[nodiscard]] float BobOffset() const noexcept;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopBob();

    engine::TweenEngine& _tweens;
    engine::Transform& _home;
    engine::RectTransform& _hand;
    engine::SceneObject* _target = nullptr;
    engine::SequenceHandle _bob;
};

}  // namespace gravetap::windows
