// The tutorial's pointing hand. It lives on the overlay, above every window, and each frame puts its
// fingertip on the middle of the widget it points at, wherever that widget's window has moved it;
// it bobs gently while shown. It points up from below, or down from above when the widget lies too
// near the bottom of the screen for the hand to fit under it. It never catches a touch: the widget
// under it gets it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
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
    /// The hand's length from the fingertip, canvas units.
    static constexpr float Length = 170.0F;

    /// Builds the finger hidden, as the last child of `home`, a full-screen widget over the windows.
    static TutorialFinger& Build(engine::Scene& scene, engine::Transform& home, engine::TweenEngine& tweens);

    TutorialFinger(engine::TweenEngine& tweens, engine::Transform& home,
                   engine::RectTransform& hand) noexcept;

    /// Points at `target` from where it stands now, or hides when it is null. Called every frame
    /// while pointing, so the finger keeps up with a moving target.
    void PointAt(engine::SceneObject* target);
    /// What it points at; null while hidden.
    [[nodiscard]] engine::SceneObject* Target() const noexcept { return _target; }
    /// Whether the hand hangs above its target pointing down.
    [[nodiscard]] bool PointsDown() const noexcept { return _pointsDown; }
    /// Where the hand may be over its bob, canvas units; meaningful while it points.
    [[nodiscard]] engine::UiRect Reach() const;
    /// The hand's offset from the fingertip now, canvas units (the bob).
    [[nodiscard]] float BobOffset() const noexcept;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow(const engine::SceneObject& target);
    void StopBob();

    engine::TweenEngine& _tweens;
    engine::Transform& _home;
    engine::RectTransform& _hand;
    engine::SceneObject* _target = nullptr;
    bool _pointsDown = false;
    engine::SequenceHandle _bob;
};

}  // namespace gravetap::windows
