// Drawn from the HUD's flat shapes: an outlined fist with the index finger raised, pointing up at
// the widget from below; turned half round to point down.
#include "game/windows/TutorialFinger.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

// The height is the same Length that Follow uses to decide whether the hand fits, so drawing and
// test stay in step.
constexpr glm::vec2 FingerSize{120.0F, TutorialFinger::Length};
constexpr glm::vec4 SkinColour{1.0F, 0.84F, 0.66F, 1.0F};
constexpr glm::vec4 OutlineColour{0.18F, 0.10F, 0.06F, 1.0F};
constexpr float Outline = 0.04F;

// The corners are fractions of the hand's rectangle, from its bottom left to its top right.
struct Piece {
    const char* name;
    glm::vec2 from;
    glm::vec2 to;
};
// Bottom to top of the drawing order: the palm, the raised finger, the folded ones on the palm.
constexpr std::array Pieces{
    Piece{"Palm", {0.12F, 0.0F}, {0.88F, 0.52F}}, Piece{"Index", {0.38F, 0.40F}, {0.62F, 1.0F}},
    Piece{"Knuckles", {0.16F, 0.36F}, {0.36F, 0.50F}}, Piece{"Thumb", {0.64F, 0.20F}, {0.90F, 0.34F}}};

// Each piece is two images: a dark one grown by Outline on every side, and a skin one inside it,
// inset by the same fraction of that dark image. The index finger ends at 1.0, so its outline
// reaches 1.04, a little past the fingertip.
void AddPiece(engine::Scene& scene, engine::Transform& hand, const Piece& piece) {
    engine::Image& outline = WindowWidgets::AddImage(
        scene, piece.name, hand, Span(piece.from - Outline, piece.to + Outline), OutlineColour);
    outline.SetRaycastTarget(false);
    engine::Image& skin =
        WindowWidgets::AddImage(scene, "Skin", outline.Owner().GetTransform(),
                                Span({Outline, Outline}, {1.0F - Outline, 1.0F - Outline}), SkinColour);
    skin.SetRaycastTarget(false);
}

/// The fingertip is the pivot; Follow moves it onto the target.
engine::RectPlacement TipAtPivot() noexcept {
    // With the pivot at the top middle, the half turn in Follow swings the hand round the tip and
    // leaves the tip on the target.
    return engine::RectPlacement{glm::vec2{0.5F}, glm::vec2{0.5F}, {0.5F, 1.0F}, glm::vec2{0.0F}, FingerSize};
}

}  // namespace

// Two nested objects keep the motions apart: Follow places and turns the outer one, while the bob
// shifts only the hand inside it.
TutorialFinger& TutorialFinger::Build(engine::Scene& scene, engine::Transform& home,
                                      engine::TweenEngine& tweens) {
    engine::SceneObject& finger = scene.CreateObject("Finger", &home);
    finger.AddComponent<engine::RectTransform>(TipAtPivot());
    engine::SceneObject& hand = scene.CreateObject("Hand", &finger.GetTransform());
    auto& handRect = hand.AddComponent<engine::RectTransform>(engine::RectPlacement::FillParent());
    for (const Piece& piece : Pieces) {
        AddPiece(scene, hand.GetTransform(), piece);
    }
    finger.SetActive(false);
    return finger.AddComponent<TutorialFinger>(tweens, home, handRect);
}

TutorialFinger::TutorialFinger(engine::TweenEngine& tweens, engine::Transform& home,
                               engine::RectTransform& hand) noexcept
    : _tweens(tweens), _home(home), _hand(hand) {}

void TutorialFinger::PointAt(engine::SceneObject* target) {
    _target = target;
    if (target == nullptr) {
        Owner().SetActive(false);
        return;
    }
    // Placed before it is switched on, so the finger does not appear for a moment at its former
    // target.
    Follow(*target);
    Owner().SetActive(true);
}

void TutorialFinger::Follow(const engine::SceneObject& target) {
    const glm::vec2 tip = engine::LayoutOf(target).CanvasBounds().Center();
    // Measured from the bottom of the home widget. The hand needs 170 + 28 = 198 units: a tip 250
    // above the bottom keeps it upright, one 150 above turns it over.
    const float roomBelow = tip.y - engine::LayoutOf(_home.Owner()).CanvasBounds().min.y;
    const bool pointsDown = roomBelow < Length + BobHeight;
    // The rotation is written only on a change, so _pointsDown must agree with the object's real
    // angle; both start upright.
    if (pointsDown != _pointsDown) {
        _pointsDown = pointsDown;
        GetTransform().SetLocalEulerAngles({0.0F, 0.0F, pointsDown ? 180.0F : 0.0F});
    }
    Owner().GetComponent<engine::RectTransform>()->SetCanvasPosition(tip);
}

// The outer rectangle does not move with the bob, so the swing is added on the side away from the
// tip. Upright with the tip at y 500, the hand covers 330 to 500 and its reach 302 to 500.
engine::UiRect TutorialFinger::Reach() const {
    engine::UiRect reach = engine::LayoutOf(Owner()).CanvasBounds();
    if (_pointsDown) {
        reach.max.y += BobHeight;
    } else {
        reach.min.y -= BobHeight;
    }
    return reach;
}

float TutorialFinger::BobOffset() const noexcept {
    return _hand.AnchoredPosition().y;
}

// ---- the bob ------------------------------------------------------------------------------------

void TutorialFinger::OnEnable() {
    // Ends any earlier bob, so that two sequences never move the same hand.
    StopBob();
    engine::RectTransform* hand = &_hand;
    const auto height = [hand] { return hand->AnchoredPosition().y; };
    const auto setHeight = [hand](float y) { hand->SetAnchoredPosition({0.0F, y}); };
    // One round goes from 0 to -28 and back in 0.9 seconds; ending where it began, it repeats
    // without a jump. The offset is in the hand's own axes, so a turned hand also draws away from
    // its target.
    engine::Sequence& bob = _tweens.CreateSequence();
    bob.Append(engine::Tween::Float(height, setHeight, -BobHeight, BobSeconds, engine::Ease::InOutSine))
        .Append(engine::Tween::Float(height, setHeight, 0.0F, BobSeconds, engine::Ease::InOutSine))
        .SetLoops(-1);
    _bob = bob.Play();
}

void TutorialFinger::OnDisable() {
    StopBob();
    // A bob cut off midway would leave the hand short of the fingertip; back at zero, the next
    // show starts from rest.
    _hand.SetAnchoredPosition(glm::vec2{0.0F});
}

// The hand may be gone already: only the tween that points at it is stopped.
void TutorialFinger::OnDestroy() {
    StopBob();
}

void TutorialFinger::StopBob() {
    _bob.Kill(false);
    _bob = {};
}

}  // namespace gravetap::windows
